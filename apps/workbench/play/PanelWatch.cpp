/*
 * Checks the layout of what is on the screen at the moment of the call. For a tutorial step it
 * gathers two lists of rectangles in screen pixels, the speaker's parts and whatever the step
 * points at, and compares each of the first with each of the second. World objects are projected
 * through the main camera first, so that they can be compared with the interface. A dialog is only
 * held against the edges of the screen. Both checks end quietly when nothing shows, and both
 * report through one filter that drops repeats.
 */
#include "apps/workbench/play/PanelWatch.h"

#include <fmt/core.h>

#include "engine/game/level/Level.h"
#include "engine/game/objects/LevelObject.h"
#include "game/level/dialogs/DialogsUI.h"
#include "game/level/tutorial/TutorialCues.h"
#include "game/level/tutorial/TutorialUI.h"
#include "platform/app/Scenes.h"
#include "platform/core/Faults.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/layout/Box.h"

namespace Workbench {
namespace {

using namespace Quorvel;

// A speaker may touch what it points at by so many pixels, as an arrow's tip touches its object.
constexpr float grace = 2;

struct Part {
    std::string name;
    Rect rect;
};

// Moves every side inwards: (10, 10) to (110, 60) shrunk by 2 becomes (12, 12) to (108, 58).
Rect Shrunk(Rect rect, float by) {
    return {rect.min + Vec2(by), rect.max - Vec2(by)};
}

// Gives nothing for an object that is null, inactive, without a box or of no width, so callers can
// pass the result of a search straight in.
std::optional<Rect> ScreenRectOf(Ref<SceneObject> object) {
    if (!object || !object->ActiveInHierarchy()) {
        return std::nullopt;
    }
    Ref<Box> box = object->Get<Box>();
    return box && box->ScreenRect().Size().x > 0 ? std::optional(box->ScreenRect()) : std::nullopt;
}

/// A rectangle of the world, as the main camera shows it.
Rect OnScreen(const Rect& world) {
    // Projecting may swap the order of the corners, so the smaller and larger coordinates are
    // picked again below. Two corners are enough only while the camera is not tilted.
    const Vec2 a = Camera::Main()->WorldToScreenPoint(Vec3(world.min, 0));
    const Vec2 b = Camera::Main()->WorldToScreenPoint(Vec3(world.max, 0));
    return {glm::min(a, b), glm::max(a, b)};
}

/// The speaker's picture and the card beside it.
std::vector<Part> SpeakerParts(SceneObject& speaker) {
    std::vector<Part> parts;
    if (std::optional<Rect> rect = ScreenRectOf(&speaker)) {
        parts.push_back({speaker.Name(), *rect});
    }
    if (std::optional<Rect> rect = ScreenRectOf(speaker.FindChild("Card"))) {
        parts.push_back({speaker.Name() + "'s card", *rect});
    }
    return parts;
}

/// The part of the interface that the fixed arrow of a step's tag shows.
Ref<SceneObject> InterfaceShownBy(const TagCollection& tags) {
    // These tags go before the bonuses, and the first one found decides, even if its object is not
    // in the scene.
    const std::pair<std::string_view, std::string_view> shown[] = {
        {"ResourcePanel", "Counters"}, {"Goals", "GoalBoard"}, {"Timer", "StarTimer"}, {"Ability1", "Quick"}};
    for (const auto& [tag, name] : shown) {
        if (tags.Contains(tag)) {
            return World::Find(name);
        }
    }
    const std::string_view bonuses[] = {"Bonus1", "Bonus2", "Bonus3"};
    for (size_t i = 0; i < std::size(bonuses); ++i) {
        if (tags.Contains(bonuses[i])) {
            Ref<SceneObject> tray = World::Find("BonusTray");
            std::vector<Ref<SceneObject>> buttons;
            for (const Ref<SceneObject>& child : tray ? tray->Children() : std::vector<Ref<SceneObject>>()) {
                // Bonus numbers count the active buttons, not all children. With Board, a hidden
                // button, then A and B, "Bonus1" means A, "Bonus2" means B and "Bonus3" nothing.
                if (child->ActiveSelf() && child->Name() != "Board") {
                    buttons.push_back(child);
                }
            }
            return i < buttons.size() ? buttons[i] : nullptr;
        }
    }
    return nullptr;
}

// Allows the same two pixels beyond each edge: on a screen 1366 wide, a right side at 1368 still
// passes and one at 1369 does not.
bool WhollyOnScreen(const Rect& rect) {
    const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    return rect.min.x >= screen.min.x - grace && rect.min.y >= screen.min.y - grace &&
           rect.max.x <= screen.max.x + grace && rect.max.y <= screen.max.y + grace;
}

}  // namespace

void PanelWatch::Look() {
    LookAtStep();
    LookAtDialog();
}

void PanelWatch::LookAtStep() {
    Ref<TutorialUI> tutorial = World::Find<TutorialUI>();
    Ref<Tutorial> step = tutorial ? tutorial->CurrentTutorial() : nullptr;
    Ref<SceneObject> panel = tutorial ? tutorial->Owner().FindChild("Step") : nullptr;
    if (!step || !panel || !panel->ActiveInHierarchy()) {
        return;
    }
    std::vector<Part> speaker;
    for (const Ref<SceneObject>& side : panel->Children()) {
        // An active child with a card is taken for a speaker; other children of the panel are
        // passed over.
        if (side->ActiveSelf() && side->FindChild("Card")) {
            std::ranges::move(SpeakerParts(*side), std::back_inserter(speaker));
        }
    }

    std::vector<Part> pointedAt;
    for (const Ref<LevelObject>& levelObject : tutorial->PointedAt()) {
        for (const Ref<Collider2D>& collider : levelObject->Owner().GetAllInChildren<Collider2D>()) {
            // A switched-off collider is left out, so it cannot count as covered.
            if (collider->IsActiveAndEnabled()) {
                pointedAt.push_back({levelObject->Owner().Name(), OnScreen(collider->Bounds())});
            }
        }
    }
    for (const Ref<SceneObject>& arrow : tutorial->Owner().Children()) {
        if (std::optional<Rect> rect = ScreenRectOf(arrow->FindChild("Pointer"))) {
            pointedAt.push_back({arrow->Name(), *rect});
        }
    }
    // A bonus tutorial's arrow at the button that it introduces, which the step speaks of.
    for (const Ref<BonusArrow>& arrow : World::FindAll<BonusArrow>()) {
        for (const Ref<SpriteRenderer>& sprite : arrow->Owner().GetAllInChildren<SpriteRenderer>()) {
            pointedAt.push_back({arrow->Owner().Name(), OnScreen(sprite->Bounds())});
        }
    }
    if (Ref<SceneObject> shown = InterfaceShownBy(step->GetTagCollection())) {
        if (std::optional<Rect> rect = ScreenRectOf(shown)) {
            pointedAt.push_back({shown->Name(), *rect});
        }
    }

    // The step's place in the level's list, counted from zero, so the third is 2. A step that is
    // not in the list gets the length of the list.
    const int index = [&] {
        const std::vector<LevelCondition*> steps = Level::Instance()->GetLevelConfig()->Tutorials();
        return static_cast<int>(std::ranges::find(steps, step.Get()) - steps.begin());
    }();
    for (const Part& part : speaker) {
        if (!WhollyOnScreen(part.rect)) {
            Fault(fmt::format("the tutorial step {} of {}: {} reaches off the screen", index, Scenes::ActiveName(),
                              part.name));
        }
        for (const Part& target : pointedAt) {
            // Only the speaker's part is shrunk. If it ends at 300, a target that starts at 299 is
            // merely touched, while one that starts at 290 counts as covered.
            if (Shrunk(part.rect, grace).Overlaps(target.rect)) {
                Fault(fmt::format("the tutorial step {} of {}: {} covers {}", index, Scenes::ActiveName(), part.name,
                                  target.name));
            }
        }
    }
}

void PanelWatch::LookAtDialog() {
    Ref<DialogsUI> dialogs = World::Find<DialogsUI>();
    Ref<SceneObject> layer = dialogs ? dialogs->Owner().FindChild("NextLine") : nullptr;
    if (!layer || !layer->ActiveInHierarchy()) {
        return;
    }
    for (const Ref<SceneObject>& part : layer->Children()) {
        // Hidden parts have no rectangle and are skipped. Only direct children are looked at, so
        // something deeper that sticks out of its parent goes unnoticed.
        if (std::optional<Rect> rect = ScreenRectOf(part); rect && !WhollyOnScreen(*rect)) {
            Fault(fmt::format("a dialog of {}: {} reaches off the screen", Scenes::ActiveName(), part->Name()));
        }
    }
}

void PanelWatch::Fault(const std::string& what) {
    // The text itself is the key, so it must hold nothing that changes from frame to frame, such
    // as coordinates, or one lasting fault would be reported over and over. The set is never
    // emptied here, so the same fault in a later round of the same scene stays silent too.
    if (_reported.insert(what).second) {
        ReportFault(what);
    }
}

}  // namespace Workbench
