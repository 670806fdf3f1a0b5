/*
 * Counts, once at start, the levels that have a positive persistent amount of the resource, and
 * writes the result into a text below its own object.
 */
#include <fmt/core.h>

#include "engine/game/resources/Resource.h"
#include "game/Namespaces.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// How many levels have given up their piece of an artifact, as "found/all".
class TopPanelArtifact final : public Behaviour {
public:
    static constexpr int LevelsCount = 60;

    static void Describe(Schema<TopPanelArtifact>& schema) {
        schema.Field("resource", &TopPanelArtifact::resource).Required();
        schema.Field("maxCount", &TopPanelArtifact::maxCount);
    }

private:
    void HandleStarted() override {
        text = Owner().GetInChildren<Text>(Include::Inactive);
        for (int level = 1; level <= LevelsCount; ++level) {
            // Each level has an amount of its own: a resource named "Gem" is looked up as "Gem1"
            // to "Gem60". A level adds one, however large its amount.
            if (ResourceMarket::GetPersistentResource(resource->Name() + std::to_string(level)) > 0) {
                ++count;
            }
        }
        // The total comes from the schema, not from LevelsCount: 7 found with a maxCount of 20
        // reads "7/20".
        text->SetText(fmt::format("{}/{}", count, maxCount));
    }

    Ref<Resource> resource;
    int maxCount = 0;
    int count = 0;
    Ref<Text> text;
};

REGISTER_CLASS(TopPanelArtifact);

}  // namespace Quorvel
