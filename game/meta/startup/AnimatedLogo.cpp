#include "game/meta/startup/Preloader.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// A logo that comes alive once the loading bar has gone.
class AnimatedLogo final : public Behaviour {
public:
    static void Describe(Schema<AnimatedLogo>& schema) { schema.Field("clipName", &AnimatedLogo::clipName); }

private:
    void HandleCreated() override { Preloader::PreloaderCloseHandler.Add(this, &AnimatedLogo::OnSceneLoaded); }

    void OnSceneLoaded() { Owner().Get<Animator>()->Play(clipName); }

    std::string clipName;  // the animator's state
};

REGISTER_CLASS(AnimatedLogo);

}  // namespace
}  // namespace Quorvel
