#pragma once

#include "game/objects/ListeningBehaviour.h"

namespace Quorvel {

class BeholderTarget;

enum class BrannocMechanismState { Idle = 0, Processing = 1 };

/// A charging boss: charged in "Processing", it fires, and at "Fired" it catches one target.
class DruidComponent final : public Reaction<LevelObjectEvent> {
public:
    static void Describe(Schema<DruidComponent>& schema);

    DruidComponent() : Reaction(Listening::FromStartUntilDisabled) {}

    BrannocMechanismState State() const { return _state; }
    Ref<LevelObject> Brannoc() const { return _brannoc; }

    /// The charge, from 0 to 1.
    float Ratio() const { return _processingTime > 0 ? _currentStateTime / _processingTime : 1; }

private:
    void HandleStarted() override;
    void HandleFrame() override;
    void OnEvent(const LevelObjectEvent& event) override;
    void FindTargets();
    bool StartProcessing();
    void CatchOne();

    bool AttackWorkers = false;
    float _processingTime = 0;  // seconds of game time
    int _currentTargetIndex = 0;
    BrannocMechanismState _state = BrannocMechanismState::Idle;
    float _currentStateTime = 0;  // seconds of game time
    Ref<LevelObject> _brannoc;
    std::vector<Ref<BeholderTarget>> targets;
};

}  // namespace Quorvel
