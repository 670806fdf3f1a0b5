/*
 * Shows one shared tooltip for the trophies through static calls. The instance registers itself
 * when created, and until then Show and Hide do nothing. Both forms of Show build marked-up text
 * and pass it to ShowText, which activates the object and starts a routine that places it. The
 * position is set once per showing and does not follow the pointer.
 */
#include "game/meta/trophies/MenuTooltip.h"

#include <fmt/core.h>

#include "engine/common/localization/LocalizationManager.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {
namespace {

ClassWide<Ref<MenuTooltip>> tooltip;

// Descriptions are written on one line of the tables, with "\n" where a line breaks.
std::string Description(std::string_view key) {
    // Turns the two characters backslash and n into a real line break.
    return ReplaceAll(LocalizationManager::GetString(key), "\\n", "\n");
}

}  // namespace

REGISTER_CLASS(MenuTooltip);

void MenuTooltip::Describe(Schema<MenuTooltip>& schema) {
    schema.Field("metaRectTransform", &MenuTooltip::metaRectTransform).Required();
}

void MenuTooltip::HandleCreated() {
    *tooltip = this;
    // The search includes inactive children, so the text is found even if it is switched off in
    // the scene.
    _text = Owner().GetInChildren<Text>(Include::Inactive);
    _transform = &Box::Of(Owner());
    Owner().SetActive(false);
}

void MenuTooltip::Show(std::string_view achievementKey, std::string_view achievementDescriptionKey) {
    if (Ref<MenuTooltip> shown = *tooltip) {
        shown->ShowText(fmt::format("<size={0}><color=#{1}>{2}</size></color>\n<color=#{3}>{4}</color>",
                                    shown->_text->FontSize() + 4, COLOR_DARK,
                                    LocalizationManager::GetString(achievementKey), COLOR_LIGHT,
                                    Description(achievementDescriptionKey)));
    }
}

void MenuTooltip::Show(std::string_view achievementKey, std::string_view achievementDescriptionKey,
                       std::string_view resName, int count) {
    // The title is four units larger than the text's own font size, and the owned count is read
    // now, giving a line such as 3/8.
    if (Ref<MenuTooltip> shown = *tooltip) {
        shown->ShowText(fmt::format(
            "<size={0}><color=#{1}>{2}\n{3}/{4}</size></color>\n<color=#{5}>{6}</color>", shown->_text->FontSize() + 4,
            COLOR_DARK, LocalizationManager::GetString(achievementKey), ResourceMarket::GetPersistentResource(resName),
            count, COLOR_LIGHT, Description(achievementDescriptionKey)));
    }
}

void MenuTooltip::Hide() {
    if (Ref<MenuTooltip> shown = *tooltip) {
        shown->Owner().SetActive(false);
    }
}

void MenuTooltip::ShowText(std::string text) {
    _text->SetText(std::move(text));
    Owner().SetActive(true);
    // Ends a placing still waiting from an earlier showing, so that only one moves the box.
    _placing.Stop();
    _placing = StartRoutine(Place());
}

// Converts a pointer in pixels to the box's centre, measured from the middle of the room, then
// pushes the box inside. With a screen 1920 wide, a room of 1600 and a box of 300, a pointer at
// 1860 gives 750; the right edge would be at 900, beyond 800, so the centre becomes 650.
Vec2 MenuTooltip::PlaceInRoom(Vec2 pointer, Vec2Int screen, Vec2 room, Vec2 size) {
    Vec2 at = room * (pointer - Vec2(screen / 2)) / Vec2(screen);
    for (int axis = 0; axis < 2; ++axis) {
        // The left and bottom edges win over the others for a tooltip larger than the room.
        if (at[axis] + size[axis] / 2 > room[axis] / 2) {
            at[axis] = room[axis] / 2 - size[axis] / 2;
        }
        if (at[axis] - size[axis] / 2 < -room[axis] / 2) {
            at[axis] = -room[axis] / 2 + size[axis] / 2;
        }
    }
    return at;
}

Routine MenuTooltip::Place() {
    co_await EndOfFrame();  // the new text has its size by then
    _transform->SetAnchoredPosition(
        PlaceInRoom(Input::PointerPosition(), Screen::Size(), metaRectTransform->Size(), _transform->Size()));
}

}  // namespace Quorvel
