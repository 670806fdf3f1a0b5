#pragma once

#include "engine/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Vorlune::Game {

/// Makes the graph point beside it a place for one worker. A work point without one has room for all.
class OccupableWorkpoint final : public Behaviour {
public:
    bool IsOcupied() const { return isOcupied; }
    Identity WorkerId() const { return workerId; }

    void SetOccuped(Identity worker) {
        isOcupied = true;
        workerId = worker;
    }
    void Disoccuped() { isOcupied = false; }

private:
    bool isOcupied = false;
    Identity workerId;
};

}  // namespace Vorlune::Game
