/*
 * Keeps a player's named amounts and maps profiles to and from their saved form. To load one, it
 * reads the class name from the bytes, finds the declared class of that name, and fills a new
 * object of it.
 */
#include "engine/common/profiles/PlayerProfile.h"

#include <algorithm>

namespace Vorlune::Common {

Nrbf::ClassName PeristentResource::SavedClass() const {
    return {"Vorlune.Common.Profiles.PeristentResource", EngineLibrary};
}

void PeristentResource::MapMembers(Nrbf::Members& members) {
    members.Map("_name", _name);
    members.Map("_count", _count);
}

float PlayerProfile::GetPersistentResourceCount(std::string_view resourceName) const {
    return CountIn(_peristentResources, resourceName);
}

void PlayerProfile::SavePersistentResourceCount(std::string_view resourceName, float resourceCount) {
    SetCountIn(_peristentResources, resourceName, resourceCount);
}

float PlayerProfile::CountIn(const std::vector<PeristentResource>& resources, std::string_view name) {
    // Reading and writing both take the first entry of a name, so they agree even if a loaded list
    // holds it twice.
    auto found = std::ranges::find(resources, name, &PeristentResource::Name);
    return found == resources.end() ? 0 : found->Count();
}

void PlayerProfile::SetCountIn(std::vector<PeristentResource>& resources, std::string_view name, float count) {
    auto found = std::ranges::find(resources, name, &PeristentResource::Name);
    if (found == resources.end()) {
        resources.emplace_back(std::string(name), count);
    } else {
        found->SetCount(count);
    }
}

void PlayerProfile::MapMembers(Nrbf::Members& members) {
    // .NET's binary format puts the class name before a base class's private fields, and a saved
    // profile is of a derived class.
    members.Map("PlayerProfile+_playerName", _playerName);
    members.Map("PlayerProfile+_fullscreen", _fullscreen);
    members.Map("PlayerProfile+_systemCursor", _systemCursor);
    members.Map("PlayerProfile+_soundVolume", _soundVolume);
    members.Map("PlayerProfile+_musicVolume", _musicVolume);
    members.Map("PlayerProfile+_peristentResources", _peristentResources);
}

std::unique_ptr<PlayerProfile> PlayerProfile::Load(std::string_view bytes) {
    std::string className = Nrbf::RootClassName(bytes);
    for (Factory make : Factories()) {
        // A factory has no name to ask, so an object is made for each try and dropped if it does
        // not match.
        if (auto profile = make(); profile->SavedClass().name == className) {
            Nrbf::Load(bytes, *profile);
            return profile;
        }
    }
    throw Nrbf::FormatError("not a profile of this game");
}

std::vector<PlayerProfile::Factory>& PlayerProfile::Factories() {
    // `ProfileClass` objects in other source files may add to the list before `main`, in no fixed
    // order, so it is built on first use.
    static std::vector<Factory> factories;
    return factories;
}

}  // namespace Vorlune::Common
