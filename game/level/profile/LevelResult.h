#pragma once

#include <string>

#include "game/Namespaces.h"
#include "platform/storage/nrbf/Serializable.h"

namespace Quorvel {

/// What save files call the library of the game's classes.
inline constexpr char GameLibrary[] = "Quorvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A player's best in one level.
class LevelResult final : public Nrbf::Serializable {
public:
    explicit LevelResult(std::string levelName = {}) : _levelName(std::move(levelName)) {}

    /// The name of its scene.
    const std::string& LevelName() const { return _levelName; }

    bool Complete() const { return _complete; }
    void SetComplete(bool complete) { _complete = complete; }
    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int stars) { _starsCount = stars; }

    Nrbf::ClassName SavedClass() const override { return {"Profile.LevelResult", GameLibrary}; }

    void MapMembers(Nrbf::Members& members) override {
        members.Map("_levelName", _levelName);
        members.Map("_complete", _complete);
        members.Map("_starsCount", _starsCount);
    }

private:
    std::string _levelName;
    bool _complete = false;
    int _starsCount = 0;
};

}  // namespace Quorvel
