/*
 * Checks which picture the mouse pointer has while it is over different things in a level. Both
 * tests build a level from the same objects, move the pointer by screen position and read the
 * result through `Shown`. The second sets the player's choice in the profile before the level
 * starts.
 */
#include <gtest/gtest.h>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// No picture set means the system's own pointer. Otherwise the folder and the ending are dropped,
// so "menu/cursor-active" reads "cursor-active".
std::string Shown(const TestApp& app) {
    return app.screen.cursor ? app.screen.cursor->File().stem().string() : "system";
}

// The pile offers a task; the stone offers none.
const char* const objects =
    "[{name: Cursor, CursorManager: {normalCursor: menu/cursor, activeCursor: menu/cursor-active}}, "
    "{use: FoodPile, at: [3, 0]}, "
    "{name: Stone, at: [-3, 0], LevelObject: {currentStateName: Idle, states: {Idle: {}}}, BoxCollider2D: {size: [1, "
    "1]}}]";

TEST(Cursor, LightsUpOverWhatCanBeOrderedAndOnlyThere) {
    TestGame game({.objects = objects});
    game.Start();
    EXPECT_EQ(Shown(game), "cursor");
    auto hover = [&game](std::string_view object) {
        // The pointer moves in screen coordinates, so the centre of the object's collider is
        // converted first.
        game.player.MoveTo(
            Camera::Main()->WorldToScreenPoint(Vec3(game.Get<Collider2D>(object)->Bounds().Center(), 0)));
        game.Frames(2);
    };
    hover("FoodPile");
    EXPECT_EQ(Shown(game), "cursor-active");
    hover("Stone");
    EXPECT_EQ(Shown(game), "cursor") << "leaving restores the normal picture, and the stone does not light it";
    game.player.MoveTo(game.player.PointOf("Menu button"));
    EXPECT_EQ(Shown(game), "cursor");
}

TEST(Cursor, StaysTheSystemsWhenThePlayerChoseIt) {
    TestGame game(
        {.objects = objects, .prepare = [](QuorvelPlayerProfile& profile) { profile.SetSystemCursor(true); }});
    game.Start();
    game.player.MoveTo(
        Camera::Main()->WorldToScreenPoint(Vec3(game.Get<Collider2D>("FoodPile")->Bounds().Center(), 0)));
    game.Frames(2);
    EXPECT_EQ(Shown(game), "system");
}

}  // namespace
}  // namespace Quorvel
