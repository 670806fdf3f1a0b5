#pragma once

#include "game/Namespaces.h"

namespace Platform {
class Box;
class ScrollView;
}  // namespace Platform

/// Helpers for the menus' interface.
namespace Quorvel::UIExtensions {

/// Scrolls the list up or down so that the middle of `target` is in the middle of the view. A list that fits its
/// view stays as it is.
void ScrollToCeneter(ScrollView& scrollRect, Box& target);

}  // namespace Quorvel::UIExtensions
