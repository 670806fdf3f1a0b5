#pragma once

#include <memory>

#include "game/Namespaces.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Sprite;
class Toggle;
}  // namespace Platform

namespace Quorvel {

class QuorvelLevelConfig;

/// An entry of the walkthrough: a level's toggle, with the picture of the solved level once it is read.
class WalkthroughLevel final : public Behaviour {
public:
    static void Describe(Schema<WalkthroughLevel>& schema);

    /// The text key of a level's description, which also names its picture in "Guides/".
    static std::string DescriptionOf(const QuorvelLevelConfig& config);

    Ref<Toggle> GetToggle();
    std::string Description() const { return DescriptionOf(*_levelConfig); }
    Ref<QuorvelLevelConfig> LevelConfig() const { return _levelConfig; }
    Ref<Sprite> GetSprite() const;
    const std::string& ActivateAfterLevel() const { return _activateAfterLevel; }

    /// Whether the player may read it: always, or once its level is complete.
    bool IsOpen() const;

    /// Reads the picture in a later frame; `TakeSprite` keeps it once that is done.
    std::shared_ptr<AsyncOperation> GetSpriteAsync();
    void TakeSprite();

    /// Reads the picture at once.
    std::unique_ptr<Sprite> ReadSprite() const;

private:
    void HandleCreated() override;

    std::string PicturePath() const { return "Guides/" + Description() + ".jpg"; }

    Ref<QuorvelLevelConfig> _levelConfig;
    std::string _activateAfterLevel;  // the level scene whose completion opens the entry; empty: always open
    Ref<Toggle> _toggle;
    std::unique_ptr<Sprite> _sprite;
    std::unique_ptr<Sprite> _read;  // by the operation under way
};

}  // namespace Quorvel
