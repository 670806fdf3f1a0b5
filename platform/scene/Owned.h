#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace Platform {

struct ReleaseBetweenFrames {
    void operator()(Object* object) const;
};

/// Owns an object the way a scene does: dropping it destroys it at once for all who refer or listen to it, but its
/// memory stays until the frame is over. So it may be dropped from inside a call that it made.
template <class T>
using Owned = std::unique_ptr<T, ReleaseBetweenFrames>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Platform
