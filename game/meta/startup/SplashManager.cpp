#include <deque>

#include "engine/common/Cheats.h"
#include "engine/common/localization/LocalizationManager.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/startup/ScreensizeManager.h"
#include "platform/animation/Tween.h"
#include "platform/app/Application.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/storage/Files.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

/// Shows the logos one after another before the main menu, and sees that a profile is active and saved.
class SplashManager final : public Behaviour {
public:
    static void Describe(Schema<SplashManager>& schema) {
        schema.Field("logo", &SplashManager::_logo).Required();
        schema.Field("textures", &SplashManager::_textures);
        schema.Operation("ClickSplash", &SplashManager::ClickSplash);
    }

private:
    static constexpr const char* MAIN_SCENE = "Main";

    struct SplashImage {
        std::string ImageName;
        float Duration = 5;  // seconds
        Ref<Sprite> Image;
        bool Stretch = false;
    };

    void HandleCreated() override {
        _canSkip = true;
        QuorvelPlayerProfile::Initialize();
        QuorvelPlayerProfile::Save();
        StartRoutine(WaitForLocalization());
        if (Files::Exists(Application::GetFolders().data / "QuorvelWantsToCheat")) {
            Cheats::SetEnabled(true);
        }
    }

    void HandleStarted() override {
        for (const Ref<Sprite>& texture : _textures) {
            _splashes.push_back({.ImageName = texture->File().stem().string(), .Image = texture});
        }
        _splashCoroutine = StartRoutine(ShowNextSplash());
    }

    Routine WaitForLocalization() {
        while (!LocalizationManager::Instance() || !LocalizationManager::IsInited()) {
            co_await NextFrame();
        }
        co_await NextFrame();
        std::string title = LocalizationManager::GetString("application_name");
        Log::Error("{}", title);
        ScreensizeManager::SetWindowTitle(std::move(title));
    }

    Routine ShowNextSplash() {
        while (!_splashes.empty()) {
            SplashImage splash = _splashes.front();
            _splashes.pop_front();
            _logo->SetSprite(splash.Image);
            _logo->SetNativeSize();
            _fade.Kill();
            _logo->SetColor(Color{1, 1, 1, 1});
            co_await Seconds(splash.Duration);
            Fade(0.5f);
            co_await Seconds(1);
        }
        SceneSwitcher::Instance()->SwitchScene(MAIN_SCENE);
    }

    void ClickSplash() {
        if (!_canSkip) {
            return;
        }
        _canSkip = false;
        _splashCoroutine.Stop();
        _splashCoroutine = StartRoutine(SkipSplash());
    }

    Routine SkipSplash() {
        Fade(0.2f);
        co_await Seconds(0.2f);
        _splashCoroutine = StartRoutine(LoadSplashes());
        _canSkip = true;
    }

    /// The remaining logos come from the files beside the game, where an edition may have put its own.
    Routine LoadSplashes() {
        std::filesystem::path folder = Application::GetFolders().data.parent_path().parent_path() / "logo";
        for (size_t index = 0; index < _splashes.size(); ++index) {
            // Shared with the work and handed nothing else of this routine's: a click may stop the routine, or the
            // scene may go, before the work is done.
            auto loaded = std::make_shared<std::unique_ptr<Sprite>>();
            std::shared_ptr<AsyncOperation> reading = AsyncOperation::Start(
                [loaded, file = folder / _splashes[index].ImageName] { *loaded = Sprite::FromFile(file, Vec2(0)); });
            co_await reading->Done();
            // A file that is missing or unreadable leaves the picture that the game brought.
            if (*loaded) {
                _splashes[index].Image = _loaded.emplace_back(std::move(*loaded)).get();
            }
        }
        _splashCoroutine = StartRoutine(ShowNextSplash());
    }

    void Fade(float seconds) {
        _fade.Kill();
        _fade = Tweens::To(_logo, &Graphic::GetColor, &Graphic::SetColor, _logo->GetColor().WithAlpha(0), seconds);
    }

    Ref<Picture> _logo;
    std::vector<Ref<Sprite>> _textures;
    std::deque<SplashImage> _splashes;
    std::vector<std::unique_ptr<Sprite>> _loaded;
    RoutineHandle _splashCoroutine;
    Tween _fade;
    bool _canSkip = false;
};

REGISTER_CLASS(SplashManager);

}  // namespace
}  // namespace Quorvel
