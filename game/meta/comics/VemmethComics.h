#pragma once

#include <vector>

#include "engine/common/audio/AudioData.h"
#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace Quorvel {

/// The parts of an animated comic.
struct VemmethComics {
    class Comics;
    class TopPanel;
};

/// Runs an animated comic in timed steps, each with its sound and caption; the player may skip ahead a step.
///
/// The animator's state is held at the comic's own time, which it also finds as the parameter "Time", from 0 to 1.
class VemmethComics::Comics final : public Behaviour {
public:
    static void Describe(Schema<Comics>& schema);

    void MoveToNextStep();

    int Step() const { return currenState; }
    float Time() const { return time; }

private:
    void HandleEnabled() override;
    void HandleFrame() override;

    bool StepAhead() const { return currenState < static_cast<int>(timeSteps.size()); }
    void PlayStepSound();
    static void StopSounds();
    static void End();

    std::vector<float> timeSteps;            // seconds at which each step ends, rising
    std::vector<Ref<AudioData>> audioClips;  // the sound of each step, from the first
    float duration = 1;                      // seconds
    Ref<Platform::Animator> animator;
    int currenState = 0;
    float time = 0;
};

/// The band across the top of a comic, with the hidden objects that it shows.
class VemmethComics::TopPanel final : public Behaviour {
public:
    static void Describe(Schema<TopPanel>& schema);

private:
    std::vector<Ref<SceneObject>> collectorHobs;
};

}  // namespace Quorvel
