#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/storage/nrbf/Serializable.h"

namespace Vorlune::Common {

/// What save files call the library of the engine's classes.
inline constexpr char EngineLibrary[] = "Engine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A named amount that outlives a level: collected stars, or a flag that is set when above 0.
class PeristentResource final : public Nrbf::Serializable {
public:
    PeristentResource() = default;
    PeristentResource(std::string name, float count) : _name(std::move(name)), _count(count) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    float Count() const { return _count; }
    void SetCount(float count) { _count = count; }

    Nrbf::ClassName SavedClass() const override;
    void MapMembers(Nrbf::Members& members) override;

private:
    std::string _name;
    float _count = 0;
};

/// One player's settings and persistent amounts.
///
/// A game derives its own profile from it: it gives `SavedClass`, maps its own fields and then calls this class's
/// `MapMembers`, and declares a `ProfileClass` so that its files can be read.
class PlayerProfile : public Object, public Nrbf::Serializable {
public:
    using Factory = std::unique_ptr<PlayerProfile> (*)();

    static constexpr float DefaultVolume = 0.5f;

    template <class T>
    static std::unique_ptr<PlayerProfile> Make() {
        return std::make_unique<T>();
    }

    /// Also the name of the profile's file, which is why only the profile manager can change it.
    const std::string& PlayerName() const { return _playerName; }

    bool Fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen) { _fullscreen = fullscreen; }
    bool SystemCursor() const { return _systemCursor; }
    void SetSystemCursor(bool systemCursor) { _systemCursor = systemCursor; }
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume) { _soundVolume = volume; }
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume) { _musicVolume = volume; }

    /// 0 for a name that was never saved.
    virtual float GetPersistentResourceCount(std::string_view resourceName) const;

    /// Changes the profile in memory only.
    virtual void SavePersistentResourceCount(std::string_view resourceName, float resourceCount);

    void MapMembers(Nrbf::Members& members) override;

    /// The profile in these bytes, of whichever declared class they name. Throws `Nrbf::FormatError`.
    static std::unique_ptr<PlayerProfile> Load(std::string_view bytes);

protected:
    // For a derived profile that keeps its amounts in a list of its own.
    static float CountIn(const std::vector<PeristentResource>& resources, std::string_view name);
    static void SetCountIn(std::vector<PeristentResource>& resources, std::string_view name, float count);

private:
    template <class T>
    friend struct ProfileClass;
    friend class ProfileManager;

    void SetPlayerName(std::string name) { _playerName = std::move(name); }

    static std::vector<Factory>& Factories();

    std::string _playerName;
    bool _fullscreen = true;
    bool _systemCursor = false;  // the system's pointer in place of the game's cursor
    float _soundVolume = DefaultVolume;
    float _musicVolume = DefaultVolume;
    std::vector<PeristentResource> _peristentResources;
};

/// Lets profile files be read as `T`: put `const ProfileClass<T> profileClass;` in its source file.
template <class T>
struct ProfileClass {
    ProfileClass() { PlayerProfile::Factories().push_back(PlayerProfile::Make<T>); }
};

}  // namespace Vorlune::Common
