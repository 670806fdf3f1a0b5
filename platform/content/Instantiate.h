#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

namespace Platform {

/// Copies a template, or any object, with its descendants and the declared fields of their behaviours.
///
/// The copy becomes the last child of `parent`, or of the active scene, at the original's local place unless a world
/// `position` is given. When it is active there, its hooks have run by the time this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr,
                             std::optional<Vec3> position = std::nullopt);

/// Copies the object of a behaviour and gives the copy's `T`.
template <class T>
requires std::is_base_of_v<Behaviour, T> Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr,
                                                            std::optional<Vec3> position = std::nullopt) {
    return Instantiate(Ref(&original->Owner()), parent, position)->template Get<T>();
}

}  // namespace Platform
