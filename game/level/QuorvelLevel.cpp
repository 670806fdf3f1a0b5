/*
 * Takes a level from its set-up to its score. Init prepares the profile, the camera and the
 * trigger handlers; their completion events come back to OnTriggerHandlerEvent, which begins or
 * ends the level. Without a start trigger, a routine begins it instead.
 */
#include "game/level/QuorvelLevel.h"

#include "engine/common/Cheats.h"
#include "game/editions/AnalyticsManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/timer/LevelResultCalculator.h"
#include "platform/app/Application.h"
#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Quorvel {

REGISTER_CLASS(QuorvelLevel);

void QuorvelLevel::Describe(Schema<QuorvelLevel>& schema) {
    schema.Base<Level>();
    schema.Field("number", &QuorvelLevel::_number);
}

void QuorvelLevel::Init() {
    // A level may be the first scene, as it is in the workbench.
    QuorvelPlayerProfile::Initialize();
    Level::Init();
    FitCamera();
    if (Application::IsInEditor()) {
        Cheats::SetEnabled(true);
    }
    SetPaused(false);

    // Listening starts before the handlers do, and each handler is stored before its Start, so
    // that one completing at once is still heard and recognised.
    Listen(this, &QuorvelLevel::OnTriggerHandlerEvent);
    Ref<QuorvelLevelConfig> config = QuorvelLevelConfig::Current();
    if (config->LevelStartTrigger()) {
        _startTrigger = config->LevelStartTrigger()->GetHandler();
        _startTrigger->Start();
    } else {
        StartRoutine(Startlevel());
    }
    _endTrigger = config->LevelEndTrigger()->GetHandler();
    _endTrigger->Start();
}

void QuorvelLevel::FitCamera() {
    // The casts keep the fraction, which whole-number division would drop. A 16:9 screen gives
    // about 1.78 and size 5.4, a 4:3 screen about 1.33 and size 6.4; at exactly 1.5 the camera
    // keeps its own size.
    float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    if (aspect != 1.5f) {
        Camera::Main()->SetOrthographicSize(aspect > 1.5f ? 5.4f : 6.4f);
    }
}

Routine QuorvelLevel::Startlevel() {
    co_await Seconds(1);
    Begin();
    AnalyticsManager::I()->LevelStarted(_number);
}

void QuorvelLevel::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
    // Events of other handlers arrive here too, so the target is compared with the level's own
    // two.
    if (event.EventSubtype() != TriggerHandlerEventType::TriggerHandlerComplete || !event.Target()) {
        return;
    }
    if (event.Target() == _startTrigger.get()) {
        Begin();
    }
    // Objects that go with the scene can complete a goal, which is not the player's doing.
    if (event.Target() == _endTrigger.get() && IsActiveAndEnabled()) {
        End();
    }
}

void QuorvelLevel::Begin() {
    _canStart = true;
    SetStarted(true);
}

void QuorvelLevel::End() {
    // Calculated once, so that the hook's listeners and analytics get the same number.
    int stars = LevelResultCalculator::CalculateStarsCount();
    LevelCompletedHandler.Raise(stars);
    AnalyticsManager::I()->LevelCompleted(_number, stars);
}

}  // namespace Quorvel
