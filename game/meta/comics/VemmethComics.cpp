/*
 * Steps through a comic on a clock of its own. Each frame poses the animator from that clock, then
 * advances it and moves on once the current step's end time has passed. MoveToNextStep jumps the
 * clock instead, so both routes share `time` and `currenState`. Once the steps have run out, the
 * comics window found in the scene is told to skip.
 */
#include "game/meta/comics/VemmethComics.h"

#include "engine/common/audio/AudioManager.h"
#include "game/level/Sounds.h"
#include "game/meta/comics/ComicsWindow.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// A comic stays this long after its last step.
constexpr float afterLastStep = 5;

}  // namespace

const auto registeredComics = ::Platform::RegisterClass<VemmethComics::Comics>("VemmethComics.Comics");
const auto registeredTopPanel = ::Platform::RegisterClass<VemmethComics::TopPanel>("VemmethComics.TopPanel");

void VemmethComics::Comics::Describe(Schema<Comics>& schema) {
    schema.Field("timeSteps", &Comics::timeSteps);
    schema.Field("audioClips", &Comics::audioClips);
    schema.Field("duration", &Comics::duration).Positive();
    schema.Operation("MoveToNextStep", &Comics::MoveToNextStep);
}

void VemmethComics::TopPanel::Describe(Schema<TopPanel>& schema) {
    schema.Field("collectorHobs", &TopPanel::collectorHobs);
}

void VemmethComics::Comics::HandleEnabled() {
    currenState = 0;
    time = 0;
    animator = Owner().Get<Animator>();
    PlayStepSound();
}

void VemmethComics::Comics::HandleFrame() {
    if (animator) {
        animator->SetFloat("Time", time / duration);
        // Playing the current state anew at a given position ties the picture to `time`, so a jump
        // of the clock moves the picture too.
        animator->Play(animator->CurrentState().name, 0, time / duration);
    }
    time += Time::Delta();
    // With step ends at 3 and 7 the comic ends after 12 seconds; with no steps, after 5.
    if (time > (timeSteps.empty() ? 0 : timeSteps.back()) + afterLastStep) {
        End();
    } else if (StepAhead() && time > timeSteps[currenState]) {
        ++currenState;
        StopSounds();
        if (currenState < static_cast<int>(audioClips.size())) {
            PlayStepSound();
            if (Ref<ComicsWindow> window = World::Find<ComicsWindow>()) {
                window->UpdateText();
            }
        }
    }
}

void VemmethComics::Comics::MoveToNextStep() {
    if (!StepAhead()) {
        End();
        return;
    }
    StopSounds();
    if (Ref<ComicsWindow> window = World::Find<ComicsWindow>()) {
        window->UpdateText();
    }
    // Lands just before the step's end. With ends at 3 and 7, skipping step 0 sets the clock to
    // 2.9; the step is counted at once, so the next timed change waits for 7.
    time = timeSteps[currenState] - 0.1f;
    ++currenState;
    if (StepAhead()) {
        PlayStepSound();
    }
}

void VemmethComics::Comics::PlayStepSound() {
    if (currenState < static_cast<int>(audioClips.size())) {
        PlaySoundOf(*this, audioClips[currenState]);
    }
}

void VemmethComics::Comics::StopSounds() {
    if (Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->StopAllSounds();
    }
}

void VemmethComics::Comics::End() {
    if (Ref<ComicsWindow> window = World::Find<ComicsWindow>()) {
        window->Skip();
    }
}

}  // namespace Quorvel
