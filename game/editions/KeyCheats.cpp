/*
 * Reacts to key presses with four behaviours that read the keyboard each frame. The three for
 * testers switch themselves off at the start when Cheats is not enabled, so their key handlers
 * hold no check of their own; the post-processing one has no such test. Amounts are written to the
 * active player profile and then announced by an event, pictures are taken in a routine that waits
 * for the end of a frame, and the puzzle key flips a switch kept in Quorvel::PuzzleCheat.
 */
#include <cmath>

#include "engine/common/Cheats.h"
#include "engine/common/events/EventManager.h"
#include "engine/game/level/LevelEvent.h"
#include "engine/game/resources/Resource.h"
#include "engine/game/resources/ResourceValue.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/jigsaw/PuzzleCheat.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Compositor.h"
#include "platform/render/DebugInterface.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Canvas.h"

// The testers' keys. All but F11 act only in tester mode.

namespace Quorvel {
namespace {

void LevelComplete() {
    Dispatch(LevelEvent(LevelEventType::LevelComplete));
}

/// The amount's whole part, and some more.
float AddWhole(std::string_view amount, int added) {
    Ref<QuorvelPlayerProfile> player = QuorvelPlayerProfile::Active();
    // The fraction is dropped before the sum, so 12.7 with 100 added is saved as 112. The caller
    // gets the saved count.
    const float count = std::trunc(player->GetPersistentResourceCount(amount)) + static_cast<float>(added);
    player->SavePersistentResourceCount(amount, count);
    return count;
}

}  // namespace

/// P gives a tester stars to spend, W wins the level.
class MoneyCheat final : public Behaviour {
public:
    static void Describe(Schema<MoneyCheat>& schema) {
        // Both resources must be authored, since the code below takes their names without testing
        // for null.
        schema.Field("moneyResource", &MoneyCheat::moneyResource).Required();
        schema.Field("persistentCharmResource", &MoneyCheat::persistentCharmResource).Required();
    }

private:
    void HandleStarted() override {
        if (!Cheats::Enabled()) {
            SetEnabled(false);
        }
    }

    void HandleFrame() override {
        if (Input::WasPressed(Key::P)) {
            AddStars();
        }
        if (Input::WasPressed(Key::W)) {
            LevelComplete();
        }
    }

    void HandleDebugInterface() override {
        if (DebugInterface::Button({{0, 0}, {100, 30}}, "Add stars")) {
            AddStars();
        }
        if (DebugInterface::Button({{0, 30}, {100, 60}}, "Add charm")) {
            const float charm = AddWhole(persistentCharmResource->Name(), 30);
            AnnounceChange();
            Log::Info("persistentCharmCount = {}", charm);
        }
    }

    void AddStars() const {
        AddWhole(moneyResource->Name(), 100);
        // The same 100 goes to a second count with a fixed name, and both are saved before the one
        // announcement.
        AddWhole("ExtraStars", 100);
        AnnounceChange();
    }

    static void AnnounceChange() {
        // The value is left empty, so listeners learn that something changed but not what. It
        // lives on the stack, and its address is good only until this function returns.
        const ResourceValue nothing;
        Dispatch(ResourceValueEvent(ResourceValueEventType::ResourceValueChanged, &nothing));
    }

    Ref<Resource> moneyResource;
    Ref<Resource> persistentCharmResource;
};

/// F5 saves a picture of the screen without the interface of its canvas; F6 hides that interface or shows it again.
class Screenshoter final : public Behaviour {
public:
    static void Describe(Schema<Screenshoter>& schema) { schema.Operation("TakePicture", &Screenshoter::TakePicture); }

    void TakePicture() { StartRoutine(Screenshot()); }

private:
    void HandleEnabled() override {
        // Fetched before the tester check, so the canvas is known even when the behaviour then
        // turns itself off.
        canvas = Owner().Get<Canvas>();
        if (!Cheats::Enabled()) {
            SetEnabled(false);
        }
    }

    void HandleFrame() override {
        if (Input::WasPressed(Key::F5)) {
            TakePicture();
        }
        if (Input::WasPressed(Key::F6)) {
            SwitchUI();
        }
    }

    void SwitchUI() { canvas->SetEnabled(!canvas->Enabled()); }

    Routine Screenshot() {
        canvas->SetEnabled(false);
        // Switching the canvas off shows only once a frame has been drawn without it, so the
        // capture has to wait for the end of this one.
        co_await EndOfFrame();
        // The player's own folder: the game's installation may not be written to.
        const std::filesystem::path folder = Application::GetFolders().persistentData / "Screenshots";
        // A 1920 by 1080 screen in the scene "Map" gives Map_1920x1080.png; another picture there
        // at that size has the same name.
        const std::filesystem::path file =
            folder / fmt::format("{}_{}x{}.png", Scenes::ActiveName(), Screen::Width(), Screen::Height());
        // A FileError stops here and is only logged, so the canvas is still switched on again
        // below.
        try {
            Files::CreateFolder(folder);
            Files::Write(file, ImageFile::EncodePng(Compositor::Capture()));
            Log::Info("Screenshot saved to {}", file.string());
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
        canvas->SetEnabled(true);
    }

    Ref<Canvas> canvas;
};

/// F11 turns the camera's post-processing on or off, in every build.
class SwitchPostProcessing final : public Behaviour {
private:
    void HandleStarted() override {
        cameraData = Owner().Get<Camera>();
        // A camera on the same object comes first, and the main one is the fallback. If neither
        // exists the reference stays null, which the key handler tests for.
        if (!cameraData) {
            cameraData = Camera::Main();
        }
    }

    void HandleFrame() override {
        if (Input::WasPressed(Key::F11) && cameraData) {
            cameraData->SetPostProcessing(!cameraData->PostProcessing());
        }
    }

    Ref<Camera> cameraData;
};

REGISTER_CLASS(MoneyCheat);
REGISTER_CLASS(Screenshoter);
REGISTER_CLASS(SwitchPostProcessing);

}  // namespace Quorvel

namespace Telvane::EditionsUpgrade {

/// F2 shows every piece of the jigsaw puzzle to a tester, as if all of them had been earned. The switch itself is the
/// puzzle's.
class PuzzleCheat final : public Behaviour {
public:
    static void Describe(Schema<PuzzleCheat>& schema) { schema.Field("puzzlePieces", &PuzzleCheat::puzzlePieces); }

private:
    void HandleStarted() override {
        if (!Cheats::Enabled()) {
            SetEnabled(false);
        }
    }

    void HandleFrame() override {
        if (!Input::WasPressed(Key::F2)) {
            return;
        }
        // The qualified name is needed, because PuzzleCheat alone means this class here.
        const bool enabled = !Quorvel::PuzzleCheat::Enabled();
        Quorvel::PuzzleCheat::SetEnabled(enabled);
        Log::Error("Puzzle cheat enabled ={}", enabled ? "True" : "False");
        // Pieces are only ever switched on here; turning the cheat off again leaves them as they
        // are.
        if (enabled) {
            for (const Ref<SceneObject>& piece : puzzlePieces) {
                piece->SetActive(true);
            }
        }
    }

    std::vector<Ref<SceneObject>> puzzlePieces;
};

REGISTER_CLASS(PuzzleCheat);

}  // namespace Telvane::EditionsUpgrade
