/*
 * Keeps one tester mode flag for the whole class, which both static methods share.
 */
#include "engine/common/Cheats.h"

#include "platform/core/ClassWide.h"

namespace Vorlune::Common {
namespace {

ClassWide<bool> testerMode;

}  // namespace

bool Cheats::Enabled() {
    return *testerMode;
}

void Cheats::SetEnabled(bool enabled) {
    *testerMode = enabled;
}

}  // namespace Vorlune::Common
