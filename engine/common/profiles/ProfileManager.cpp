/*
 * Stores each player's profile in a file of its own, next to one file with the list of names. Init
 * reads the list, matches it to the files and loads the active profile; Select, Delete and
 * HandleDestroyed begin their work by saving through SaveProfiles. A profile whose save failed
 * waits in memory when another is selected, and SaveProfiles tries it again. Most disk work goes
 * through Attempt, which turns a FileError into false. The folder is class-wide and must be set
 * before Init runs.
 */
#include "engine/common/profiles/ProfileManager.h"

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Vorlune::Common {
namespace {

using std::filesystem::path;

constexpr std::string_view Extension = ".profile";

ClassWide<path> profilesPath;
ClassWide<bool> currentProfileCorrupted;
ClassWide<std::string> corruptedProfileName;
ClassWide<bool> filesLeftAlone;
ClassWide<bool> collectionSetAside;
ClassWide<bool> saveFailed;

path FileOf(const std::string& name) {
    return *profilesPath / (name + std::string(Extension));
}

std::vector<std::string> NamesInFolder() {
    std::vector<std::string> names;
    for (const path& file : Files::List(*profilesPath, Extension)) {
        std::string name = file.filename();
        // The extension is cut off by its length alone, so this relies on List returning only
        // names that end in it.
        name.resize(name.size() - Extension.size());
        if (ProfileManager::IsValidName(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// When files are left alone each one counts as absent, so LoadCollection does not try to read a
// list.
bool IsOnDisk(const path& file) {
    return !*filesLeftAlone && Files::Exists(file);
}

/// Trouble with the disk is logged, and the game goes on.
template <class Action>
bool Attempt(Action action) {
    // Skipped work counts as done, so Select does not put the profile among the unsaved ones.
    if (*filesLeftAlone) {
        return true;
    }
    try {
        action();
        return true;
    } catch (const FileError& error) {
        Log::Error("Profiles: {}", error.what());
        return false;
    }
}

}  // namespace

REGISTER_CLASS(ProfileManager);

const path& ProfileManager::ProfilesPath() {
    return *profilesPath;
}

void ProfileManager::SetProfilesPath(path folder) {
    *profilesPath = std::move(folder);
}

bool ProfileManager::CurrentProfileCorrupted() {
    return *currentProfileCorrupted;
}

void ProfileManager::SetCurrentProfileCorrupted(bool corrupted) {
    *currentProfileCorrupted = corrupted;
}

const std::string& ProfileManager::CorruptedProfileName() {
    return *corruptedProfileName;
}

bool ProfileManager::CollectionSetAside() {
    return *collectionSetAside;
}

void ProfileManager::SetCollectionSetAside(bool setAside) {
    *collectionSetAside = setAside;
}

bool ProfileManager::SaveFailed() {
    return *saveFailed;
}

void ProfileManager::SetSaveFailed(bool failed) {
    *saveFailed = failed;
}

void ProfileManager::LeaveFilesAlone() {
    *filesLeftAlone = true;
}

bool ProfileManager::IsValidName(std::string_view profileName) {
    using namespace std::string_view_literals;
    // The extension takes 8 characters of the longest file name. The sv literal keeps the null
    // character in the set, where a plain C string would end before it.
    return profileName.find_first_of("/\\\0"sv) == std::string_view::npos &&
           profileName.size() + Extension.size() <= Files::MaxNameLength;
}

void ProfileManager::Init() {
    if (profilesPath->empty()) {
        throw std::logic_error("the profile manager is used before its folder is set");
    }
    _profileCollectionPath = *profilesPath / "profiles.collection";
    LoadCollection();
    // No active name and the empty name look alike here: neither loads a profile, and one becomes
    // active only through Select.
    if (!ActiveProfileName().empty()) {
        _activeProfile = LoadProfile(ActiveProfileName());
    }
}

void ProfileManager::HandleDestroyed() {
    ApplicationSingleton::HandleDestroyed();
    bool wasInitialised = !_profileCollectionPath.empty();  // a surplus copy has nothing to save
    if (wasInitialised) {
        SaveProfiles();
        // The list comes second because MoveFile may have written an interim one, which this
        // replaces.
        SaveCollection();
    }
}

// The profile comes from memory, from its file or from make, in that order. When the name is
// already active and its profile is loaded, this only saves.
bool ProfileManager::Select(const std::string& name, PlayerProfile::Factory make) {
    if (!IsValidName(name)) {
        return false;
    }
    bool saved = SaveProfiles();
    if (!_activeProfile.profile || name != ActiveProfileName()) {
        // Reading the file first would bring back the state from before the failed save.
        HeldProfile next = TakeUnsaved(name);
        // A listed name is loaded even when its file is gone. The FileError then leaves the list
        // and the active profile as they were, where a new profile would quietly take the player's
        // place.
        if (!next.profile && (_profileCollection.Lists(name) || IsOnDisk(FileOf(name)))) {
            next = LoadProfile(name);
        } else if (!next.profile) {
            next.profile = make();
            next.profile->SetPlayerName(name);
        }
        // LoadProfile takes a damaged name off the list, and without the test for a profile it
        // would be put back here.
        if (next.profile && !_profileCollection.Lists(name)) {
            _profileCollection.ProfileNames().push_back(name);
        }
        // SaveProfiles returns true when no profile is active, so whatever is pushed here has one.
        // TakeUnsaved depends on that when it asks each entry for its name.
        if (!saved) {
            _unsavedProfiles.push_back(std::move(_activeProfile));
        }
        _activeProfile = std::move(next);
        _profileCollection.SetActiveProfileName(name);
    }
    SaveCollection();
    return _activeProfile.profile != nullptr;
}

bool ProfileManager::RenameActiveProfile(const std::string& profileName) {
    // The name of the profile's own file is allowed: one stored as A and renamed to B can go back
    // to A before the next save.
    if (!_activeProfile.profile || !IsValidName(profileName) || _profileCollection.Lists(profileName) ||
        (IsOnDisk(FileOf(profileName)) && profileName != _activeProfile.storedAs)) {
        return false;
    }
    // Only names in memory change here. The list is searched for the old name, so this comes
    // before the active name is set; MoveFile later finds the file through storedAs.
    std::ranges::replace(_profileCollection.ProfileNames(), ActiveProfileName(), profileName);
    _profileCollection.SetActiveProfileName(profileName);
    _activeProfile.profile->SetPlayerName(profileName);
    return true;
}

bool ProfileManager::Delete(const std::string& name, PlayerProfile::Factory make) {
    bool isActive = name == _profileCollection.ActiveProfileName();
    if (!_profileCollection.Lists(name) || (isActive && GetProfileNames().size() == 1)) {
        return false;
    }
    SaveProfiles();  // a profile that was renamed gets the file that is about to be deleted
    // When the file stays, the name stays listed too, so the two still agree.
    if (!Attempt([&] { Files::Delete(FileOf(name)); })) {
        return false;
    }
    std::erase(_profileCollection.ProfileNames(), name);
    // Drops a copy whose save had failed; otherwise the next SaveProfiles would write the deleted
    // file again.
    TakeUnsaved(name);
    if (isActive) {
        // Emptied first, because Select begins by saving the active profile and would bring the
        // deleted file back.
        _activeProfile = {};
        // The name is copied because LoadProfile may erase it from the very list that front()
        // refers to.
        Select(std::string(GetProfileNames().front()), make);
    }
    return true;
}

void ProfileManager::LoadCollection() {
    Attempt([] {
        Files::CreateFolder(*profilesPath);
        Files::RemoveLeftovers(*profilesPath);
    });
    if (IsOnDisk(_profileCollectionPath)) {
        try {
            Nrbf::Load(Files::Read(_profileCollectionPath), _profileCollection);
        } catch (const std::runtime_error&) {
            // Load may have filled part of the collection before it threw. Once that is emptied,
            // Reconcile builds the list from the profile files.
            _profileCollection = {};
            Attempt([this] { Files::SetAside(_profileCollectionPath); });
            *collectionSetAside = true;
        }
    }
    std::vector<std::string> existing;
    Attempt([&] { existing = NamesInFolder(); });
    _profileCollection.Reconcile(existing);
}

// Only a damaged file is dealt with here, by returning no profile; a FileError from reading goes
// on to the caller.
ProfileManager::HeldProfile ProfileManager::LoadProfile(const std::string& name) {
    try {
        HeldProfile loaded{PlayerProfile::Load(Files::Read(FileOf(name))), name};
        // The name inside a copied or edited file would send the next save somewhere else.
        loaded.profile->SetPlayerName(name);
        return loaded;
    } catch (const Nrbf::FormatError&) {
        Attempt([&] { Files::SetAside(FileOf(name)); });
        std::erase(_profileCollection.ProfileNames(), name);
        *corruptedProfileName = name;
        *currentProfileCorrupted = true;
        return {};
    }
}

ProfileManager::HeldProfile ProfileManager::TakeUnsaved(const std::string& name) {
    // Matched by the player's present name, since storedAs may still hold an older one, or none,
    // after a failed save.
    auto found = std::ranges::find(_unsavedProfiles, name, [](const auto& held) { return held.profile->PlayerName(); });
    if (found == _unsavedProfiles.end()) {
        return {};
    }
    HeldProfile taken = std::move(*found);
    _unsavedProfiles.erase(found);
    return taken;
}

bool ProfileManager::SaveProfiles() {
    // Each held profile that is saved now is dropped, and one that fails again stays for the next
    // call.
    std::erase_if(_unsavedProfiles, [this](HeldProfile& held) { return SaveProfile(held); });
    return !_activeProfile.profile || SaveProfile(_activeProfile);
}

bool ProfileManager::SaveProfile(HeldProfile& held) {
    bool saved = Attempt([&] {
        // The move comes before the write. If the write then fails, the old contents are already
        // under the new name, and storedAs says so.
        MoveFile(held);
        const std::string& name = held.profile->PlayerName();
        Files::Write(FileOf(name), Nrbf::Save(*held.profile));
        held.storedAs = name;
    });
    // Only the first failure in a row raises the flag: a success, two failures, a success and a
    // failure raise it twice.
    if (!saved && std::exchange(_saving, false)) {
        *saveFailed = true;
    }
    _saving |= saved;
    return saved;
}

/// A renamed profile's file is renamed, never written anew beside the old one: the next start would list both.
void ProfileManager::MoveFile(HeldProfile& held) {
    const std::string& name = held.profile->PlayerName();
    // An old name that is listed again belongs to another player, whose file must not be moved.
    if (!held.storedAs || *held.storedAs == name || _profileCollection.Lists(*held.storedAs) ||
        !Files::Exists(FileOf(*held.storedAs))) {
        return;
    }
    if (&held == &_activeProfile) {
        // Until the file has its new name, the list says that the old name plays, and it puts the new name first:
        // the next start takes the first name when the active one has no file.
        ProfileCollection meanwhile = _profileCollection;
        // Say the list is C, B and B was A: the interim list is B, C with A active. Stopped before
        // the file is renamed, the next Reconcile gives C, A with A active; stopped after it, B, C
        // with B active.
        std::erase(meanwhile.ProfileNames(), name);
        meanwhile.ProfileNames().insert(meanwhile.ProfileNames().begin(), name);
        meanwhile.SetActiveProfileName(*held.storedAs);
        // A FileError here ends the action in SaveProfile, so the file is not renamed unless the
        // interim list has been written.
        Files::Write(_profileCollectionPath, Nrbf::Save(meanwhile));
    }
    Files::Rename(FileOf(*held.storedAs), FileOf(name));
    held.storedAs = name;
}

void ProfileManager::SaveCollection() {
    Attempt([this] { Files::Write(_profileCollectionPath, Nrbf::Save(_profileCollection)); });
}

}  // namespace Vorlune::Common
