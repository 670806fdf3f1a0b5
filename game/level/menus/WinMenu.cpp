/*
 * Opens the win window with the picture for the stars earned and sets off the fireworks if the
 * scene has them. The Show that takes a star count prepares pictures and sound, then calls the
 * plain Show, which opens the window and starts its animation. The effect is moved out from under
 * its Fireworks object at creation and waits, hidden, under the level.
 */
#include "game/level/menus/WinMenu.h"

#include "engine/common/scenes/SceneSwitcher.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

constexpr int lastLevelOfFirstMap = 40;

/// Its first child is the effect, which goes off over the level in place of the music.
class Fireworks final : public Behaviour {
public:
    static void Describe(Schema<Fireworks>& schema) { schema.Field("fireworksSound", &Fireworks::_fireworksSound); }

    void Show() { StartRoutine(GoOff()); }

private:
    void HandleCreated() override {
        // The child is remembered before it is moved, since Child(0) would no longer find it
        // afterwards.
        _firework = &Owner().Child(0);
        _firework->SetActive(false);
        _firework->SetParent(&Level::Instance()->Owner(), SceneObject::Keep::LocalPlace);
    }

    void HandleDestroyed() override { StopSound(_fireworksAudioSource); }

    Routine GoOff() {
        // The music pauses, the sound starts and the effect appears together, a tenth of a second
        // after Show.
        co_await Seconds(0.1f);
        AudioManager::Instance()->PauseMusic();
        _fireworksAudioSource = PlaySoundOf(*this, _fireworksSound);
        _firework->SetActive(true);
    }

    Ref<AudioData> _fireworksSound;

    Ref<SceneObject> _firework;
    Ref<AudioSource> _fireworksAudioSource;
};

}  // namespace

REGISTER_CLASS(Fireworks);
REGISTER_CLASS(WinMenu);

void WinMenu::Describe(Schema<WinMenu>& schema) {
    schema.Base<Window>();
    schema.Field("stars", &WinMenu::stars).Required();
    schema.Field("stars0", &WinMenu::stars0);
    schema.Field("stars1", &WinMenu::stars1);
    schema.Field("stars2", &WinMenu::stars2);
    schema.Field("stars3", &WinMenu::stars3);
    schema.Field("toMap", &WinMenu::toMap);
    schema.Field("toMapCE", &WinMenu::toMapCE);
    schema.Field("winSound", &WinMenu::_winSound);
    schema.Operation("GoToTheMap", &WinMenu::GoToTheMap);
}

void WinMenu::Show(int starsCount) {
    // Level 40 still uses toMap, and 41 is the first to use toMapCE. A level number that gives no
    // whole number counts as 0 and keeps toMap.
    if (toMap && toMapCE && QuorvelLevelConfig::Current()->WholeLevelNum().value_or(0) > lastLevelOfFirstMap) {
        toMap->SetEnabled(false);
        toMapCE->SetEnabled(true);
    }
    // The count is an index into four sprites. Outside 0 to 3 the picture keeps the sprite it has.
    if (starsCount >= 0 && starsCount <= 3) {
        stars->SetSprite(std::array{stars0, stars1, stars2, stars3}[starsCount]);
    }
    PlaySoundOf(*this, _winSound);
    Show();
}

void WinMenu::Show() {
    Window::Show();
    Root().SetLocalScale(Vec3(1));
    Owner().Get<Animator>()->Play("Show");
    if (Ref<Fireworks> fireworks = World::Find<Fireworks>()) {
        fireworks->Show();
    }
}

void WinMenu::GoToTheMap() {
    SceneSwitcher::Instance()->SwitchScene("");
}

}  // namespace Quorvel
