/*
 * Drives the loading bar from the scene switcher's events. A start empties and shows it, progress
 * moves it through the first half, and completion starts the routine that runs it to the end. That
 * routine then tells the listeners of PreloaderCloseHandler and hides the bar.
 */
#include "game/meta/startup/Preloader.h"

#include "engine/common/events/EventManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {
namespace {

constexpr float finishStep = 0.08f;     // of the bar
constexpr float finishInterval = 0.1f;  // seconds of real time, so that it runs under a pause too

}  // namespace

REGISTER_CLASS(Preloader);

void Preloader::Describe(Schema<Preloader>& schema) {
    schema.Field("progress", &Preloader::_progress).Required();
    schema.Field("text", &Preloader::_text);
}

void Preloader::Init() {
    QuorvelPlayerProfile::Initialize();
    Owner().SetActive(false);
    Listen(this, &Preloader::OnSceneSwitcherEvent);
}

void Preloader::OnSceneSwitcherEvent(const SceneSwitcherEvent& event) {
    switch (event.EventSubtype()) {
        case SceneSwitcherEventType::SceneSwitchingStarted:
            _progress->SetFillAmount(0);
            Owner().SetActive(true);
            return;
        case SceneSwitcherEventType::SceneSwitchingProgress:
            // Loading fills half of the bar at most.
            if (event.Progress() > _progress->FillAmount()) {
                _progress->SetFillAmount(event.Progress() / 2);
            }
            return;
        case SceneSwitcherEventType::SceneSwitchingComplete:
            // A completion that finds the bar hidden starts no run, and so raises no close event.
            if (IsActiveAndEnabled()) {
                StartRoutine(Finish());
            }
            return;
    }
    throw std::out_of_range("SceneSwitcherEventType");
}

Routine Preloader::Finish() {
    _progress->SetFillAmount(0.5f);
    // From 0.5 the bar stands at 0.98 after six steps and reaches the end with the seventh, about
    // 0.7 seconds in all.
    while (_progress->FillAmount() < 1) {
        co_await RealSeconds(finishInterval);
        _progress->SetFillAmount(_progress->FillAmount() + finishStep);
    }
    // Listeners are called while the bar's object is still active; it is hidden only after they
    // return.
    PreloaderCloseHandler.Raise();
    Owner().SetActive(false);
    if (_text) {
        _text->SetActive(true);
    }
}

}  // namespace Quorvel
