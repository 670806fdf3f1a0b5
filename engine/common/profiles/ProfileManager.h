#pragma once

#include <filesystem>

#include "engine/common/profiles/ProfileCollection.h"
#include "engine/utils/singleton/ApplicationSingleton.h"

namespace Vorlune::Common {

/// Keeps the list of players, the active one's profile, and their files.
///
/// A save that fails is logged and leaves the old file whole; the profile stays in memory, also when another one is
/// selected, and the next save tries again. Wherever a save is cut short, even by a kill, the next start finds the
/// players as they were before it or as they are after it.
class ProfileManager final : public ApplicationSingleton<ProfileManager> {
public:
    static constexpr const char* fullName = "Vorlune.Common.Profiles.ProfileManager";

    /// The folder of the files. Set it before the manager is first used.
    static const std::filesystem::path& ProfilesPath();
    static void SetProfilesPath(std::filesystem::path folder);

    /// Set when a profile's file is found damaged; whoever tells the player clears it.
    static bool CurrentProfileCorrupted();
    static void SetCurrentProfileCorrupted(bool corrupted);
    static const std::string& CorruptedProfileName();

    /// Set when the list of players was found damaged and set aside; whoever tells the player clears it.
    static bool CollectionSetAside();
    static void SetCollectionSetAside(bool setAside);

    /// Set when a save fails after one that did not; whoever tells the player clears it.
    static bool SaveFailed();
    static void SetSaveFailed(bool failed);

    /// For a copy of the game that is not the first: profiles are kept in memory, and no file is read or written.
    static void LeaveFilesAlone();

    /// Whether a profile of this name has a file name inside the folder. The empty name has.
    static bool IsValidName(std::string_view profileName);

    std::string ActiveProfileName() const { return _profileCollection.ActiveProfileName().value_or(""); }
    const std::vector<std::string>& GetProfileNames() const { return _profileCollection.ProfileNames(); }

    /// Stays good across saves, until another profile is selected.
    template <class TPlayerProfile = PlayerProfile>
    Ref<TPlayerProfile> GetActiveProfile() const {
        return dynamic_cast<TPlayerProfile*>(_activeProfile.profile.get());
    }

    /// Saves the active profile, then loads or creates the named one: selecting the active name is how the game saves.
    /// False for a name that is not valid, which changes nothing, and for a damaged file, which leaves no profile
    /// active. Throws `FileError` when the file cannot be opened.
    template <class TPlayerProfile>
    bool SetActiveProfile(const std::string& profileName) {
        return Select(profileName, PlayerProfile::Make<TPlayerProfile>);
    }

    /// The next save writes the new file and then deletes the old one. False for a name that is taken or not valid.
    bool RenameActiveProfile(const std::string& profileName);

    /// When it is the active one, the first that remains is selected. False when none would, or the file will not go.
    /// The name is copied: it may be one of the list that the deletion changes.
    template <class TPlayerProfile>
    bool DeleteProfile(std::string profileName) {  // NOLINT(performance-unnecessary-value-param)
        return Delete(profileName, PlayerProfile::Make<TPlayerProfile>);
    }

private:
    struct HeldProfile {
        std::unique_ptr<PlayerProfile> profile;
        std::optional<std::string> storedAs;  // the name of its file so far; none before the first save
    };

    void Init() override;
    void HandleDestroyed() override;

    bool Select(const std::string& name, PlayerProfile::Factory make);
    bool Delete(const std::string& name, PlayerProfile::Factory make);

    void LoadCollection();
    HeldProfile LoadProfile(const std::string& name);
    HeldProfile TakeUnsaved(const std::string& name);

    /// False when the active profile could not be saved.
    bool SaveProfiles();
    bool SaveProfile(HeldProfile& held);
    void MoveFile(HeldProfile& held);
    void SaveCollection();

    std::filesystem::path _profileCollectionPath;
    ProfileCollection _profileCollection;
    HeldProfile _activeProfile;
    std::vector<HeldProfile> _unsavedProfiles;  // no longer active, and newer than their files
    bool _saving = true;                        // false while saves fail
};

}  // namespace Vorlune::Common
