/*
 * Writes a stored amount from the profile into the text on its own object. The value is shown once
 * at creation and read afresh from the profile at every resource event, whichever resource that
 * event is about.
 */
#include "engine/common/events/EventManager.h"
#include "engine/game/resources/ResourceValue.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Shows a persistent amount of the player, or the sum of a family of them, such as the coins that quests pay.
class PersistentResourceIndicator final : public Behaviour {
public:
    static void Describe(Schema<PersistentResourceIndicator>& schema) {
        schema.Field("resource", &PersistentResourceIndicator::_resource);
        schema.Field("resourceName", &PersistentResourceIndicator::_resourceName);
    }

private:
    void HandleCreated() override {
        QuorvelPlayerProfile::Initialize();
        profile = QuorvelPlayerProfile::Active();
        _text = Owner().Get<Text>();
        ShowValue();
        Listen(this, &PersistentResourceIndicator::OnResourceValue);
    }

    void OnResourceValue(const ResourceValueEvent&) { ShowValue(); }

    // Does nothing without a text or a profile, so the component may sit on an object that has no
    // text.
    void ShowValue() {
        if (!_text || !profile) {
            return;
        }
        // A set resource wins over the name, which is then ignored. The cast drops the fraction:
        // 12.9 shows as 12.
        int value = _resource ? static_cast<int>(profile->GetPersistentResourceCount(_resource->Name()))
                              : profile->GetPersistentResourcesCount(_resourceName);
        _text->SetText(std::to_string(value));
    }

    Ref<Resource> _resource;
    std::string _resourceName;
    Ref<Text> _text;
    Ref<QuorvelPlayerProfile> profile;
};

REGISTER_CLASS(PersistentResourceIndicator);

}  // namespace Quorvel
