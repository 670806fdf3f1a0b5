#pragma once

#include <string_view>
#include <vector>

#include "engine/common/audio/AudioData.h"
#include "game/level/windows/Window.h"
#include "platform/core/Hook.h"

namespace Platform {
class Picture;
class Sprite;
class Text;
}  // namespace Platform

namespace Quorvel {

/// Presents one achievement: its cup, its title and what earned it.
class AchievementWindow final : public Window {
public:
    static void Describe(Schema<AchievementWindow>& schema);

    /// Raised as the window begins to close, and again by each further click while it shrinks.
    static inline Hook<> CloseHandler;

    void Show(std::string_view achievementKey);
    void Show() override;
    void Close() override;

private:
    Ref<Text> title;
    Ref<Text> description;
    Ref<Picture> image;
    std::vector<Ref<Sprite>> sprites;  // by `AchievementsDescriptions`
    Ref<AudioData> sound;
};

}  // namespace Quorvel
