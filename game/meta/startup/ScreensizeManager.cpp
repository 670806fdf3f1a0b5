/*
 * Starts the run: it claims a lock file, opens the profile, fits the picture to the display and
 * moves on to the splash scene. Init decides the path. Without the lock it only starts the routine
 * that shows a message and quits; with it, the profile is initialized first, because the fitting
 * reads the full-screen setting from the active profile. The results are kept class-wide for the
 * static getters.
 */
#include "game/meta/startup/ScreensizeManager.h"

#include "engine/common/localization/LocalizationManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "engine/common/scenes/SceneSwitcher.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Application.h"
#include "platform/app/Scenes.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

namespace Quorvel {
namespace {

constexpr float narrowest = 4.0f / 3.0f;
constexpr float widest = 16.0f / 9.0f;
constexpr int displayMargin = 200;  // pixels of the display's height left to the desktop around a window
constexpr int tallestWindow = 768;
constexpr float maxSecondsForTexts = 2;  // of real time; a copy that ends does not wait long for its language

// The window size is written only by a windowed fitting. It stays 0 by 0 until the first one, and
// a later switch to full screen leaves the last window's size in place.
struct Fitting {
    float factAspectRatio = narrowest;
    float targetAspectRatio = narrowest;
    int windowWidth = 0;
    int windowHeight = 0;
    std::string windowName;
};

ClassWide<Fitting> fitting;

}  // namespace

REGISTER_CLASS(ScreensizeManager);

void ScreensizeManager::Describe(Schema<ScreensizeManager>& schema) {
    schema.Operation("CheckScreenSize", &ScreensizeManager::CheckScreenSize);
}

float ScreensizeManager::FactAspectRatio() {
    return fitting->factAspectRatio;
}

float ScreensizeManager::TargetAspectRatio() {
    return fitting->targetAspectRatio;
}

Vec2Int ScreensizeManager::WindowSize() {
    return {fitting->windowWidth, fitting->windowHeight};
}

const std::string& ScreensizeManager::WindowName() {
    return fitting->windowName;
}

void ScreensizeManager::SetWindowTitle(std::string title) {
    fitting->windowName = std::move(title);
}

void ScreensizeManager::Init() {
    // The lock comes before any profile is read: a second copy must not touch the files of the first.
    ProfileManager::SetProfilesPath(QuorvelPlayerProfile::ProfilesFolder());
    _stream = ExclusiveFile::Open(ProfileManager::ProfilesPath() / "unique.tmp");
    // An empty result stands for both cases that the log names, a running copy and a folder that
    // cannot be written. Either way the return skips profile and fitting.
    if (!_stream) {
        ProfileManager::LeaveFilesAlone();
        Log::Tell(fmt::format("{} is running already, or cannot write in {}; this copy ends.",
                              Application::ProductName(), ProfileManager::ProfilesPath().string()));
        StartRoutine(EndSecondCopy());
        return;
    }
    QuorvelPlayerProfile::Initialize();
    SetWindowTitle(Application::ProductName());
    StartRoutine(DoCheckScreenSize(true));
}

/// Says why in a box of the system's own, since the game shows no window of its own yet, and in the player's language
/// once that has arrived.
Routine ScreensizeManager::EndSecondCopy() {
    // If the time runs out first, the box is shown all the same, with whatever GetString gives by
    // then.
    for (const float until = Time::RealNow() + maxSecondsForTexts;
         !LocalizationManager::IsInited() && Time::RealNow() < until;) {
        co_await NextFrame();
    }
    Screen::Get().ShowMessage(LocalizationManager::GetString("application_name"),
                              ReplaceAll(LocalizationManager::GetString("UI_already_running"), "%FOLDER%",
                                         ProfileManager::ProfilesPath().string()));
    Application::Quit();
}

void ScreensizeManager::HandleDestroyed() {
    // Letting go of the file allows the next copy to claim it.
    _stream.reset();
}

void ScreensizeManager::CheckScreenSize() {
    Log::Error("CheckScreenSize");
    // False keeps the player in the current scene after the new fitting.
    StartRoutine(DoCheckScreenSize(false));
}

Routine ScreensizeManager::DoCheckScreenSize(bool next) {
    Screen& screen = Screen::Get();
    Vec2 display(screen.DisplaySize());
    if (QuorvelPlayerProfile::Active()->Fullscreen()) {
        // The height is kept and the width follows the clamped ratio. A display of 2560 by 1080
        // has a ratio of about 2.37, which is clamped to 16:9 and gives 1920 by 1080.
        fitting->factAspectRatio = display.x / display.y;
        fitting->targetAspectRatio = std::clamp(fitting->factAspectRatio, narrowest, widest);
        screen.SetResolution({static_cast<int>(fitting->targetAspectRatio * display.y), static_cast<int>(display.y)},
                             true);
    } else {
        // A 1920 by 1080 display would allow 880 pixels, so the limit of 768 applies and the width
        // becomes 1365. A display 900 pixels high gives a window 700 high.
        fitting->windowHeight = std::min(static_cast<int>(display.y) - displayMargin, tallestWindow);
        float aspect = std::clamp(display.x / display.y, narrowest, widest);
        fitting->factAspectRatio = fitting->targetAspectRatio = aspect;
        fitting->windowWidth = static_cast<int>(aspect * static_cast<float>(fitting->windowHeight));
        screen.SetResolution(WindowSize(), false);
    }
    co_await RealSeconds(0.1f);
    // The scene changes only after the first fitting, and only from ScreenCheck; a run begun in
    // another scene stays there.
    if (next && Scenes::ActiveName() == "ScreenCheck") {
        SceneSwitcher::Instance()->SwitchScene("Splash");
    }
}

}  // namespace Quorvel
