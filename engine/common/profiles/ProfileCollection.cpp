/*
 * Keeps an ordered list of names in step with those that exist, marks one as active, and maps both
 * for saving. Reconcile rebuilds the list first and only then checks the active name against it.
 */
#include "engine/common/profiles/ProfileCollection.h"

#include <algorithm>
#include <utility>

namespace Vorlune::Common {

bool ProfileCollection::Lists(std::string_view name) const {
    return std::ranges::find(_profileNames, name) != _profileNames.end();
}

void ProfileCollection::Reconcile(const std::vector<std::string>& existing) {
    // With C, X, A listed and A, B, C existing, the candidates are C, X, A, A, B, C and the result
    // is C, A, B.
    std::vector<std::string> candidates = std::exchange(_profileNames, {});
    candidates.insert(candidates.end(), existing.begin(), existing.end());
    for (const std::string& name : candidates) {
        if (std::ranges::find(existing, name) != existing.end() && !Lists(name)) {
            _profileNames.push_back(name);
        }
    }
    if (!_activeProfileName || !Lists(*_activeProfileName)) {
        _activeProfileName = _profileNames.empty() ? std::nullopt : std::optional(_profileNames.front());
    }
}

Nrbf::ClassName ProfileCollection::SavedClass() const {
    return {"Vorlune.Common.Profiles.ProfileCollection", EngineLibrary};
}

void ProfileCollection::MapMembers(Nrbf::Members& members) {
    members.Map("_activeProfileName", _activeProfileName);
    members.Map("_profileNames", _profileNames);
}

}  // namespace Vorlune::Common
