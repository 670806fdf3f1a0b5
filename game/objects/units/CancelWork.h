#pragma once

#include "engine/game/components/worker/WorkerComponent.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// Calls off every order that the worker has a part in, for the others on it too, and refunds it.
void CancelWork(WorkerComponent& worker);

}  // namespace Quorvel
