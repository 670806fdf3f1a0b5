#pragma once

#include "engine/common/profiles/PlayerProfile.h"

namespace Vorlune::Common {

/// The least profile that a game could have.
class TestProfile final : public PlayerProfile {
public:
    Nrbf::ClassName SavedClass() const override { return {"Tests.TestProfile", "Tests"}; }
};

inline const ProfileClass<TestProfile> testProfileClass;

}  // namespace Vorlune::Common
