#pragma once

#include <functional>
#include <string>

#include "apps/workbench/Result.h"
#include "apps/workbench/Setup.h"
#include "platform/desktop/GlSurface.h"

namespace Workbench {

/// A group of the figures that `workbench bench` prints. Make one a constant in its own source file.
class Measurement {
public:
    Measurement(std::string name, void (*measure)(Setup& setup, Result& result));
};

/// Where every drawing figure is measured, so that they compare: a window on the display when there is one, as the
/// player has it, else one that shows nowhere.
GlSurface::Place WindowPlace();

/// The median time of `action` over that many runs, after a few to warm up.
double MedianMilliseconds(int runs, const std::function<void()>& action);

/// How often `action` calls `operator new`.
size_t CountAllocations(const std::function<void()>& action);

}  // namespace Workbench
