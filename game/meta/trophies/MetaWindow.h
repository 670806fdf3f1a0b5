#pragma once

#include "game/level/windows/Window.h"

namespace Quorvel {

class AchievementUI;
class Artifact;

/// The trophy room: the cups of the achievements and the gauges of the artifacts.
class MetaWindow final : public Window {
public:
    /// Set on this device once the room has opened with every cup won.
    static constexpr std::string_view AllTrophiesKey = "allTrophies";

    /// Screens narrower than this (as width over height) get the room smaller.
    static constexpr float WideAspect = 1.5f;
    static constexpr float NarrowScale = 0.84375f;

    static void Describe(Schema<MetaWindow>& schema);

    void Show() override;

private:
    std::vector<Ref<Artifact>> artifacts;
    std::vector<Ref<AchievementUI>> achievements;
    Ref<SceneObject> content;  // below the part of the window that grows when it opens
};

}  // namespace Quorvel
