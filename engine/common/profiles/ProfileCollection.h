#pragma once

#include "engine/common/profiles/PlayerProfile.h"

namespace Vorlune::Common {

/// The players in the order of listing, and which of them is playing.
class ProfileCollection final : public Nrbf::Serializable {
public:
    /// None is not the same as the empty name, which is that of the profile of a player who has not given one yet.
    const std::optional<std::string>& ActiveProfileName() const { return _activeProfileName; }
    void SetActiveProfileName(std::string name) { _activeProfileName = std::move(name); }

    std::vector<std::string>& ProfileNames() { return _profileNames; }
    const std::vector<std::string>& ProfileNames() const { return _profileNames; }
    bool Lists(std::string_view name) const;

    /// Lists exactly these names, those already listed first. When the active one is not among them, the first is.
    void Reconcile(const std::vector<std::string>& existing);

    Nrbf::ClassName SavedClass() const override;
    void MapMembers(Nrbf::Members& members) override;

private:
    std::optional<std::string> _activeProfileName;
    std::vector<std::string> _profileNames;
};

}  // namespace Vorlune::Common
