#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Hook.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {

/// A side panel that slides open and shut. Opening one closes all the others.
class UIMove final : public Behaviour {
public:
    enum class Direction { Forward = 0, Revers = 1, Open = 2, Close = 3 };

    /// Raised with the panel that opens, or with none to close them all.
    static inline Hook<UIMove*> HidingHander;

    static void Describe(Schema<UIMove>& schema) {
        schema.Field("startPos", &UIMove::startPos);
        schema.Field("endPos", &UIMove::endPos);
        schema.Field("speed", &UIMove::speed).Positive();
        schema.Operation("Forward", &UIMove::Forward);
        schema.Operation("Revers", &UIMove::Revers);
        schema.Operation("HideAll", &UIMove::HideAll);
    }

    void Forward() {
        if (dir == Direction::Close) {
            StopAllRoutines();
            StartRoutine(Opening());
        } else if (dir == Direction::Open) {
            Revers();
        }
    }

    void Revers() {
        StopAllRoutines();
        StartRoutine(Closing());
    }

    void HideAll() { HidingHander.Raise(nullptr); }

private:
    void HandleStarted() override {
        dir = Direction::Close;
        rect = &Box::Of(Owner());
        HidingHander.Add(this, [this](UIMove* opening) {
            if (opening != this) {
                Revers();
            }
        });
    }

    Routine Opening() {
        HidingHander.Raise(this);
        dir = Direction::Forward;
        co_await Slide(endPos, [this](float x) { return x < endPos.x; });
        dir = Direction::Open;
    }

    Routine Closing() {
        dir = Direction::Revers;
        co_await Slide(startPos, [this](float x) { return x > startPos.x; });
        dir = Direction::Close;
    }

    template <class Short>
    Routine Slide(Vec2 target, Short shortOfTarget) {
        time = 0;
        Vec2 start = rect->AnchoredPosition();
        distance = glm::distance(start, target);
        normalizedTime = 0;
        while (shortOfTarget(rect->AnchoredPosition().x) && normalizedTime < 1) {
            time += Time::Delta() * speed;
            // A panel already in place ends at once, past the division by its zero distance.
            normalizedTime = distance > 0 ? time / (distance / speed) : 1;
            co_await NextFrame();
            rect->SetAnchoredPosition(glm::mix(start, target, std::clamp(normalizedTime, 0.0f, 1.0f)));
        }
    }

    Vec2 startPos;     // closed
    Vec2 endPos;       // open
    float speed = 30;  // the square of it, over the distance, is the share of the way a second
    Ref<Box> rect;
    float time = 0;
    float normalizedTime = 0;
    float distance = 0;
    Direction dir = Direction::Close;
};

REGISTER_CLASS(UIMove);

}  // namespace Quorvel
