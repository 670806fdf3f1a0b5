/*
 * Settles a bonus level's button when it starts, from the active profile: first whether the needed
 * item is owned, then which star picture fits the level's result. It listens to no unlock event,
 * so a later change in the profile does not reach a button that has already started.
 */
#include "engine/common/scenes/SceneField.h"
#include "engine/game/resources/Resource.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/content/Schema.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

/// A bonus level's button: it may need a persistent item to open, and shows up to four stars.
class BonusLevelButton final : public Behaviour {
public:
    static void Describe(Schema<BonusLevelButton>& schema) {
        schema.Field("levelScene", &BonusLevelButton::_levelScene).Required();
        schema.Field("metaResource", &BonusLevelButton::_metaResource);
        schema.Field("stars0Sprite", &BonusLevelButton::_stars0Sprite).Required();
        schema.Field("stars1Sprite", &BonusLevelButton::_stars1Sprite).Required();
        schema.Field("stars2Sprite", &BonusLevelButton::_stars2Sprite).Required();
        schema.Field("stars3Sprite", &BonusLevelButton::_stars3Sprite).Required();
        schema.Field("stars4Sprite", &BonusLevelButton::_stars4Sprite).Required();
        schema.Field("button", &BonusLevelButton::_button).Required();
    }

    const std::string& LevelScene() const { return _levelScene; }

private:
    void HandleStarted() override {
        // The profile has to be initialized before Active is asked for it just below.
        QuorvelPlayerProfile::Initialize();
        Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
        if (_metaResource) {
            // The count is cut to a whole number: 0.9 becomes 0 and does not open the level, 1.0
            // does.
            bool owned = static_cast<int>(profile->GetPersistentResourceCount(_metaResource->Name())) >= 1;
            // The item can only close the button, not open it: one that was already not
            // interactable stays so even when the item is owned. Without a `_metaResource` the
            // button keeps its state.
            _button->SetInteractable(_button->Interactable() && owned);
        }
        // A level not yet complete keeps the picture it was given in the scene. The plain picture
        // without stars is for a level completed with none.
        if (const LevelResult& result = profile->GetLevelResult(LevelScene()); result.Complete()) {
            int stars = result.StarsCount();
            Owner().Get<Picture>()->SetSprite(stars > 3    ? _stars4Sprite
                                              : stars == 3 ? _stars3Sprite
                                              : stars == 2 ? _stars2Sprite
                                              : stars == 1 ? _stars1Sprite
                                                           : _stars0Sprite);
        }
    }

    void HandlePointerEnter(const PointerEvent&) override {
        Tooltip::Instance()->Show("bonus_level", LevelScene(), Owner());
    }

    SceneField _levelScene;
    Ref<Resource> _metaResource;
    Ref<Sprite> _stars0Sprite;
    Ref<Sprite> _stars1Sprite;
    Ref<Sprite> _stars2Sprite;
    Ref<Sprite> _stars3Sprite;
    Ref<Sprite> _stars4Sprite;
    Ref<Button> _button;
};

REGISTER_CLASS(BonusLevelButton);

}  // namespace Quorvel
