/*
 * Ties bonuses to the states of a level object. Sandglass works in a circle: its state activates
 * the bonus, and the event that tells of the bonus's end sets the state back. Totem works one way,
 * from state to bonus, and steers a debuff and a buff apart from each other.
 */
#include "engine/game/bonuses/Bonus.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

/// Gives a bonus in one state, and is "Idle" again when that has run out.
class Sandglass final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Sandglass>& schema) {
        schema.Field("sandglassBonus", &Sandglass::sandglassBonus).Required();
        schema.Field("targetState", &Sandglass::targetState).Names(StatesListSelector);
    }

private:
    void HandleStarted() override {
        TriggeredLevelObject::HandleStarted();
        // The second subscription, to bonus events, comes on top of the base class's own start,
        // which this override has to call itself.
        Listen(this, &Sandglass::OnBonusEvent);
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(targetState)) {
            sandglassBonus->Activate();
        }
    }

    void OnBonusEvent(const BonusEvent& event) {
        // The target is compared so that the end of some other bonus does not reset this
        // sandglass.
        if (event.EventSubtype() == BonusEventType::Deactivated && event.Target() == sandglassBonus) {
            // The name is fixed here and not set in content, so the level object needs a state
            // called "Idle".
            levelObject->SetState("Idle");
        }
    }

    Ref<Bonus> sandglassBonus;
    std::string targetState;
};

/// Curses the level while it is broken and blesses it for an offering. Mending it ends both.
class Totem final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Totem>& schema) {
        schema.Field("debuff", &Totem::debuff).Required();
        schema.Field("fixedState", &Totem::fixedState).Names(StatesListSelector);
        schema.Field("brokenState", &Totem::brokenState).Names(StatesListSelector);
        schema.Field("buff", &Totem::buff).Required();
        schema.Field("offeredState", &Totem::offeredState).Names(StatesListSelector);
    }

    // Events are asked for from creation on and not from the start, so that a state entered early
    // still counts.
    Totem() : TriggeredLevelObject(Listening::FromCreation) {}

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn(brokenState)) {
            debuff->Activate();
            Log::Info("debuff Activated");
        }
        // Mending ends both bonuses without asking which of them is running. For example, broken
        // and then offered leaves debuff and buff on together, and the fixed state then turns off
        // the two at once.
        if (IsIn(fixedState)) {
            debuff->Deactivate();
            buff->Deactivate();
            Log::Info("debuff and buff Deactivated");
        }
        if (IsIn(offeredState)) {
            buff->Activate();
            Log::Info("buff Activated");
        }
    }

    Ref<Bonus> debuff;
    std::string fixedState;
    std::string brokenState;
    Ref<Bonus> buff;
    std::string offeredState;
};

REGISTER_CLASS(Sandglass);
REGISTER_CLASS(Totem);

}  // namespace
}  // namespace Quorvel
