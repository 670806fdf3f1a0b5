#include "game/level/Sounds.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/map/LevelUnlockEvent.h"
#include "platform/content/Schema.h"
#include "platform/scene/SceneObject.h"

// The map's two hint windows, each shown once per profile while the tutorial setting is on.

namespace Quorvel {
namespace {

/// Marks a hint as shown: below 1 it has not been.
constexpr float shown = 10;

}  // namespace

/// Shows the hint after the first level and the one after the fortieth, when their time has come.
class MapTutorial final : public Behaviour {
public:
    static void Describe(Schema<MapTutorial>& schema) {
        schema.Field("tutorial1Window", &MapTutorial::_tutorial1Window).Required();
        schema.Field("tutorial2Window", &MapTutorial::_tutorial2Window).Required();
        schema.Operation("ShowTutorial", &MapTutorial::ShowTutorial);
        schema.Operation("Close", &MapTutorial::Close);
    }

    virtual void OnLevelUnlock(const LevelUnlockEvent*) { ShowTutorial(); }

    void ShowTutorial() {
        Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
        if (profile->GetPersistentResourceCount("tutorial") <= 0) {
            return;
        }
        for (auto [level, hint, window] : {std::tuple{"Level 1", "MapTutorial1", _tutorial1Window},
                                           {"Level 40", "MapTutorial2", _tutorial2Window}}) {
            if (profile->GetLevelResult(level).Complete() && profile->GetPersistentResourceCount(hint) < 1) {
                profile->SavePersistentResourceCount(hint, shown);
                window->SetActive(true);
            }
        }
    }

    void Close() { _tutorial1Window->SetActive(false); }

private:
    void HandleCreated() override { QuorvelPlayerProfile::Initialize(); }
    void HandleEnabled() override { OnLevelUnlock(nullptr); }

    Ref<SceneObject> _tutorial1Window;
    Ref<SceneObject> _tutorial2Window;
};

REGISTER_CLASS(MapTutorial);

/// The first hint: four steps, each an arrow and a word of advice, that a click leads through.
class MapTutorialWindow1 final : public Behaviour {
public:
    static void Describe(Schema<MapTutorialWindow1>& schema) {
        schema.Field("arrows", &MapTutorialWindow1::_arrows);
        schema.Field("dialogs", &MapTutorialWindow1::_dialogs);
        schema.Field("sound", &MapTutorialWindow1::sound);
        schema.Operation("OnPointerClick", &MapTutorialWindow1::OnPointerClick);
        schema.Finish(&MapTutorialWindow1::CheckSteps);
    }

    void OnPointerClick() {
        if (_state >= lastStep) {
            Owner().SetActive(false);
            return;
        }
        ++_state;
        for (const auto* list : {&_arrows, &_dialogs}) {
            for (const Ref<SceneObject>& object : *list) {
                object->SetActive(false);
            }
        }
        _arrows[_state]->SetActive(true);
        _dialogs[_state]->SetActive(true);
        PlaySoundOf(*this, sound);
    }

private:
    static constexpr int lastStep = 3;

    void CheckSteps(const Node& node) {
        if (_arrows.size() <= lastStep || _dialogs.size() <= lastStep) {
            node.Fail("the hint has four steps: it needs four arrows and four dialogs");
        }
    }

    void HandleEnabled() override { PlaySoundOf(*this, sound); }

    std::vector<Ref<SceneObject>> _arrows;
    std::vector<Ref<SceneObject>> _dialogs;
    Ref<AudioData> sound;
    int _state = 0;
};

REGISTER_CLASS(MapTutorialWindow1);

/// The second hint, which says its piece once.
class MapTutorialWindow2 final : public Behaviour {
public:
    static void Describe(Schema<MapTutorialWindow2>& schema) { schema.Field("sound", &MapTutorialWindow2::sound); }

private:
    void HandleStarted() override { PlaySoundOf(*this, sound); }

    Ref<AudioData> sound;
};

REGISTER_CLASS(MapTutorialWindow2);

}  // namespace Quorvel
