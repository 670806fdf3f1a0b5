#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/ScrollView.h"

namespace Quorvel {

/// Rolls a long text, such as the credits, from top to bottom, and holds still a while when the player scrolls it.
class AutoScroll final : public Behaviour {
public:
    static void Describe(Schema<AutoScroll>& schema) {
        schema.Field("speed", &AutoScroll::speed);
        schema.Operation("PauseScroll", &AutoScroll::PauseScroll);
    }

    void PauseScroll() { StartRoutine(Pause()); }

private:
    static constexpr float pauseSeconds = 3;  // of real time

    void HandleStarted() override {
        scrollRect = Owner().Get<ScrollView>();
        scrollRect->SetNormalizedPosition({0, 1});
        Vec2 position = scrollRect->NormalizedPosition();
        Log::Info("AutoScroll starts at ({}, {})", position.x, position.y);
        StartRoutine(Scroll());
    }

    Routine Scroll() {
        while (scrollRect->NormalizedPosition().y > 0) {
            if (isPaused) {
                co_await RealSeconds(pauseSeconds);
            } else {
                co_await PhysicsStep();
                Vec2 position = scrollRect->NormalizedPosition();
                scrollRect->SetNormalizedPosition({position.x, position.y - speed * 0.005f});
            }
        }
        isStoped = true;
    }

    Routine Pause() {
        isPaused = true;
        co_await RealSeconds(pauseSeconds);
        isPaused = false;
        if (isStoped && scrollRect->NormalizedPosition().y > 0) {
            isStoped = false;
            StartRoutine(Scroll());
        }
    }

    float speed = 1;  // a two-hundredth of the whole length a physics step
    Ref<ScrollView> scrollRect;
    bool isPaused = false;
    bool isStoped = false;
};

REGISTER_CLASS(AutoScroll);

}  // namespace Quorvel
