/*
 * Shows how much of a set the player owns, as a gauge and in the shared tooltip. The gauge is
 * computed when MetaOpened is called, but the tooltip looks up the count each time the pointer
 * enters.
 */
#include "game/meta/trophies/Artifact.h"

#include "game/level/profile/ResourceMarket.h"
#include "game/meta/trophies/MenuTooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

REGISTER_CLASS(Artifact);

void Artifact::Describe(Schema<Artifact>& schema) {
    schema.Field("fillImage", &Artifact::fillImage).Required();
    schema.Field("hobResource", &Artifact::hobResource).Required();
    // The total is a divisor in MetaOpened, so it must not be zero.
    schema.Field("totalCount", &Artifact::totalCount).Positive();
    schema.Field("hobKey", &Artifact::hobKey).Required();
    schema.Field("hobDescKey", &Artifact::hobDescKey).Required();
}

void Artifact::MetaOpened() {
    // Both casts matter: 3 of 8 pieces gives 0.375, where whole numbers would give 0.
    fillImage->SetFillAmount(static_cast<float>(ResourceMarket::GetPersistentResource(hobResource)) /
                             static_cast<float>(totalCount));
}

void Artifact::HandleDisabled() {
    MenuTooltip::Hide();
}

void Artifact::HandlePointerEnter(const PointerEvent&) {
    MenuTooltip::Show(NameOf(hobKey), NameOf(hobDescKey), hobResource->Name(), totalCount);
}

void Artifact::HandlePointerExit(const PointerEvent&) {
    MenuTooltip::Hide();
}

}  // namespace Quorvel
