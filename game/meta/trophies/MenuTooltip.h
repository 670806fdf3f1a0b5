#pragma once

#include "game/Namespaces.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Box;
class Text;
}  // namespace Platform

namespace Quorvel {

/// The trophy room's tooltip: a title over a description, at the pointer and kept inside the room.
class MenuTooltip final : public Behaviour {
public:
    static constexpr std::string_view COLOR_DARK = "62370E";
    static constexpr std::string_view COLOR_LIGHT = "82593F";

    static void Describe(Schema<MenuTooltip>& schema);

    static void Show(std::string_view achievementKey, std::string_view achievementDescriptionKey);

    /// With the amount of `resName` over `count` below the title.
    static void Show(std::string_view achievementKey, std::string_view achievementDescriptionKey,
                     std::string_view resName, int count);

    static void Hide();

    /// Where a tooltip of `size` goes for a pointer at `pointer` on a screen of `screen` pixels, in a room of
    /// `room` units, from the room's centre.
    static Vec2 PlaceInRoom(Vec2 pointer, Vec2Int screen, Vec2 room, Vec2 size);

private:
    void HandleCreated() override;

    void ShowText(std::string text);
    Routine Place();

    Ref<Box> metaRectTransform;  // the room
    Ref<Text> _text;
    Ref<Box> _transform;
    RoutineHandle _placing;
};

}  // namespace Quorvel
