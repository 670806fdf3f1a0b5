#pragma once

#include "engine/game/resources/Resource.h"
#include "game/Namespaces.h"
#include "game/meta/trophies/HobKeys.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Picture;
}  // namespace Platform

namespace Quorvel {

/// An artifact in the trophy room: its gauge fills with the pieces found.
class Artifact final : public Behaviour {
public:
    static void Describe(Schema<Artifact>& schema);

    void MetaOpened();

private:
    void HandleDisabled() override;
    void HandlePointerEnter(const PointerEvent&) override;
    void HandlePointerExit(const PointerEvent&) override;

    Ref<Picture> fillImage;
    Ref<Resource> hobResource;  // the set
    int totalCount = 1;         // pieces in the set
    HobKeys hobKey{};
    HobDescKeys hobDescKey{};
};

}  // namespace Quorvel
