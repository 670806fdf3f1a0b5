/*
 * Turns the states of gem objects into a set of visible rays. Each LaserSwitcher translates its
 * object's state into one boolean and hands it to the shared LaserController, which stores it in
 * _gems. The rays are then worked out afresh from all four booleans after a delay, so the order in
 * which the gems report does not affect the final picture. The left gem also starts a short blink
 * of ray3b.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

// The numbers are indices into _gems and also fix the order of the a, b, c, d bindings below, so
// they must change together.
enum class LaserGem { First = 0, Central = 1, Left = 2, Right = 3 };

/// A beam that four gems turn aside or let through.
class LaserController final : public Behaviour {
public:
    static void Describe(Schema<LaserController>& schema) {
        schema.Field("ray1", &LaserController::ray1);
        schema.Field("ray2", &LaserController::ray2);
        schema.Field("ray3", &LaserController::ray3);
        schema.Field("ray4", &LaserController::ray4);
        schema.Field("ray5", &LaserController::ray5);
        schema.Field("ray6", &LaserController::ray6);
        schema.Field("ray3b", &LaserController::ray3b);
    }

    void SetGemState(LaserGem gem, bool state) {
        _gems[static_cast<size_t>(gem)] = state;
        if (gem == LaserGem::Left) {
            StartRoutine(BlinkBonusRay());
        }
        // During a blink the other gems only store their value; the blink ends with ShowRays,
        // which reads _gems again and so shows it.
        if (!isBonusBlinking) {
            StartRoutine(UpdateRays());
        }
    }

private:
    Routine UpdateRays() {
        co_await Seconds(0.5f);
        ShowRays();
        Log::Info("UpdateRays");
    }

    /// While the left gem turns, the beam sweeps over what lies between its two ways.
    Routine BlinkBonusRay() {
        isBonusBlinking = true;
        co_await Seconds(0.2f);
        SetActive(ray3, false);
        SetActive(ray4, false);
        auto [a, b, c, d] = _gems;
        // The sweep is visible only if the beam gets as far as the left gem, which takes both the
        // first and the central one.
        SetActive(ray3b, a && b);
        co_await Seconds(1.2f);
        SetActive(ray3b, false);
        ShowRays();
        isBonusBlinking = false;
    }

    // Each gem matters only if those before it are on. With the first and central on and the left
    // off, ray1 and ray3 show; with all four on, ray1, ray4 and ray6; with the first off, none.
    void ShowRays() {
        auto [a, b, c, d] = _gems;
        SetActive(ray1, a);
        SetActive(ray2, a && !b);
        SetActive(ray3, a && b && !c);
        SetActive(ray4, a && b && c);
        SetActive(ray5, a && b && c && !d);
        SetActive(ray6, a && b && c && d);
    }

    Ref<SceneObject> ray1, ray2, ray3, ray4, ray5, ray6, ray3b;
    std::array<bool, 4> _gems{};  // by `LaserGem`
    bool isBonusBlinking = false;
};

/// One of the gems.
class LaserSwitcher final : public TriggeredLevelObject {
public:
    static void Describe(Schema<LaserSwitcher>& schema) {
        schema.Field("gem", &LaserSwitcher::gem);
        schema.Field("state1", &LaserSwitcher::state1).Names(StatesListSelector);
        schema.Field("state2", &LaserSwitcher::state2).Names(StatesListSelector);
        schema.Field("controller", &LaserSwitcher::controller).Required();
    }

    LaserSwitcher() : TriggeredLevelObject(Listening::WhileEnabled) {}

private:
    void HandleStarted() override { Report(); }
    void TriggeredEvent(const LevelObjectEvent&) override { Report(); }

    void Report() {
        // In any other state nothing is reported, and the controller keeps the gem's last value.
        if (IsIn(state1) || IsIn(state2)) {
            controller->SetGemState(gem, IsIn(state2));
        }
    }

    LaserGem gem = LaserGem::First;
    std::string state1;  // off
    std::string state2;  // on
    Ref<LaserController> controller;
};

REGISTER_CLASS(LaserController);
REGISTER_CLASS(LaserSwitcher);

}  // namespace
}  // namespace Quorvel
