#pragma once

#include "platform/core/Service.h"
#include "platform/render/Drawable.h"

namespace Platform {

/// All that is to be drawn.
class Stage final : public Service<Stage> {
public:
    static void Add(Drawable* drawable);
    static void Remove(Drawable* drawable);
};

}  // namespace Platform
