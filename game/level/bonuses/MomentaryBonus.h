#pragma once

#include "game/Namespaces.h"
#include "platform/content/Asset.h"

namespace Quorvel {

/// A bonus that does its deed at once, and is over.
class MomentaryBonus : public Asset {
public:
    virtual void Activate() {}
};

}  // namespace Quorvel
