#pragma once

#include <string>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// A menu item that names itself in the level tooltip while the pointer rests on it.
class MenuItemWithTooltip final : public Behaviour {
public:
    static void Describe(Schema<MenuItemWithTooltip>& schema);

    void SetKey(std::string key) { localizationKey = std::move(key); }

private:
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;

    std::string localizationKey;
};

}  // namespace Quorvel
