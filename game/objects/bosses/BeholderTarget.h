#pragma once

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/ListeningBehaviour.h"
#include "platform/core/Hook.h"

namespace Platform {
class CircleCollider2D;
}

namespace Quorvel {

/// A unit or object that a gazing or charging boss can catch, unless a shield or luck saves it.
class BeholderTarget final : public Reaction<BonusEvent> {
public:
    static void Describe(Schema<BeholderTarget>& schema);

    /// Raised when a caught target turns to stone.
    static inline Hook<> TargetCaugthHandler;

    static constexpr std::string_view LUCKY_SHIELD = "LuckyShield";

    BeholderTarget() : Reaction(Listening::FromEnabled) {}

    bool IsTarget() const;
    bool IsWorker() const { return isWorker; }
    void Catch();
    void DoStone();

private:
    void HandleEnabled() override;
    void HandleStarted() override;
    void OnEvent(const BonusEvent& event) override;

    int LUCKY_CHANCE = 10;  // percent
    bool isNotTarget = false;
    bool isWorker = false;
    LevelObjectStatesList states;
    std::string catchedState = "Caught";
    Ref<Bonus> shieldBonus;
    Ref<CircleCollider2D> circleCollider;
    Ref<SceneObject> stonePrefab;
    bool isLuckyShield = false;
    bool isShield = false;
};

}  // namespace Quorvel
