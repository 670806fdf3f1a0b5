#include "engine/common/Cheats.h"
#include "game/Namespaces.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"

// Dressing that a key changes. F2 acts for everyone; the riddle's key, which can open what the riddle opens, only
// for a tester.

namespace Quorvel {
namespace {

/// Shows or hides the decorative particles of a level at each press of F2.
class DecorativeParticles final : public Behaviour {
public:
    static void Describe(Schema<DecorativeParticles>& schema) {
        schema.Field("particlesContainer", &DecorativeParticles::particlesContainer).Required();
    }

private:
    void HandleFrame() override {
        if (Input::WasPressed(Key::F2) && particlesContainer) {
            particlesContainer->SetActive(!particlesContainer->ActiveSelf());
        }
    }

    Ref<SceneObject> particlesContainer;
};

/// Plays the fort's solved riddle at each press of A, in tester mode.
class FortEpic final : public Behaviour {
    void HandleStarted() override { animator = Owner().Get<Animator>(); }

    void HandleFrame() override {
        if (Cheats::Enabled() && Input::WasPressed(Key::A) && animator) {
            animator->Play("riddle done");
        }
    }

    Ref<Animator> animator;
};

REGISTER_CLASS(DecorativeParticles);
REGISTER_CLASS(FortEpic);

}  // namespace
}  // namespace Quorvel
