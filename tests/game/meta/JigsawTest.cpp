/*
 * Plays the jigsaw of the extras stage with a simulated pointer and checks which pieces a won
 * level brings, how they are turned, dragged and snapped, and what gets saved. A test on the stage
 * builds a Table, sets up the active profile, mostly through Earn, and then calls Open. Paths such
 * as "Jigsaw 0/3" name the puzzle first and the piece second. Opening scatters the pieces, so a
 * test that needs a piece's proper place reads it before Open.
 */
#include <gtest/gtest.h>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/jigsaw/PuzzleCheat.h"
#include "game/meta/jigsaw/PuzzlePiece.h"
#include "platform/app/Scenes.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

using ResourceMarket::GetPersistentResource;

// GetLevelResult hands back a reference, so both setters change the stored result itself. Call it
// before Open, so that the puzzle finds the result.
void Earn(std::string_view level, int stars) {
    LevelResult& result = QuorvelPlayerProfile::Active()->GetLevelResult(level);
    result.SetComplete(true);
    result.SetStarsCount(stars);
}

struct Table : TestApp {
    Table() : TestApp("use: ExtrasStage") { Frames(2); }

    void Open() {
        player.Click("OpenJigsaw");
        Frames(2);
    }

    Ref<PuzzlePiece> Piece(int number) const { return Get<PuzzlePiece>(fmt::format("Jigsaw 0/{}", number)); }
    // Gives the current position, which is the piece's proper place in the picture only until Open
    // scatters the pieces.
    Vec3 PlaceOf(int number) const { return Find(fmt::format("Jigsaw 0/{}", number))->Position(); }

    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

    void DragPiece(int number, Vec3 to) { player.Drag(OnScreen(Piece(number)->Owner().Position()), OnScreen(to)); }

    TestPlayer player{*this};
};

TEST(Jigsaw, APieceOfAThreeStarLevelIsTurnedByClicksAndSnapsInWhenUpright) {
    Table table;
    Earn("Level 1", 3);
    Earn("Level 2", 2);
    const Vec3 place = table.PlaceOf(1);
    table.Open();
    ASSERT_TRUE(table.Find("Jigsaw 0/1")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 0/2")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 0/3")->ActiveSelf());  // its level is not there yet

    Ref<PuzzlePiece> piece = table.Piece(1);
    ASSERT_FALSE(piece->IsUpright());
    // Dragging a piece that is not upright to its place moves it there without placing it: it ends
    // within 0.1 and stays loose.
    table.DragPiece(1, place);
    EXPECT_FALSE(piece->IsPlaced());
    EXPECT_LT(glm::distance(piece->Owner().Position(), place), 0.1f);

    int clicks = 0;
    // The bound of four ends the loop even if the piece never comes upright; reaching it fails the
    // check below, which allows three clicks.
    for (; !piece->IsUpright() && clicks < 4; ++clicks) {
        table.player.ClickAt(Table::OnScreen(piece->Owner().Position()));
    }
    EXPECT_LE(clicks, 3);
    EXPECT_FALSE(piece->IsPlaced());               // it snaps only while dragged
    table.DragPiece(1, place + Vec3(0.6f, 0, 0));  // it snaps on the first move, while still near
    ASSERT_TRUE(piece->IsPlaced());
    EXPECT_EQ(piece->Owner().Position(), place);
    EXPECT_FALSE(piece->Owner().Get<Collider2D>()->Enabled());
    EXPECT_EQ(GetPersistentResource("PieceCompleted1"), 1);

    // The placing has to outlive a restart: after saving and loading the stage anew, the piece
    // must come up on its place, not scattered.
    QuorvelPlayerProfile::Save();
    table.Restart();
    Scenes::Load("Test");
    table.Frames(2);
    table.Open();
    EXPECT_TRUE(table.Piece(1)->IsPlaced());
    EXPECT_EQ(table.Piece(1)->Owner().Position(), place);
}

TEST(Jigsaw, APointerFarFromTheMiddleLeavesThePieceWhereItWas) {
    Table table;
    Earn("Level 5", 3);
    table.Open();
    Ref<PuzzlePiece> piece = table.Piece(5);
    const Vec3 before = piece->Owner().Position();
    const Vec2 start = Table::OnScreen(before);
    table.player.MoveTo(start);
    table.player.Press();
    table.player.MoveTo(start + Vec2(0, 30));
    const Vec3 dragged = piece->Owner().Position();
    EXPECT_GT(dragged.y, before.y);
    table.player.MoveTo(Table::OnScreen(Vec3(5.5f, dragged.y, 0)));
    EXPECT_EQ(piece->Owner().Position(), dragged);
    // The pointer was last accepted at 30 pixels above the start and is now at 60; those 30 pixels
    // make 0.3 units. The refused move to x 5.5 must not count as a step, or the piece would jump.
    table.player.MoveTo(start + Vec2(0, 60));
    EXPECT_NEAR(piece->Owner().Position().y - dragged.y, 0.3f, 0.02f);  // from the last place it accepted
    table.player.Release();
}

TEST(Jigsaw, UnderThePuzzleCheatEveryPieceIsThere) {
    Table table;
    // No level is won here, so the cheat alone has to bring the ten pieces.
    PuzzleCheat::SetEnabled(true);
    table.Open();
    for (int number = 1; number <= 10; ++number) {
        EXPECT_TRUE(table.Find(fmt::format("Jigsaw 0/{}", number))->ActiveSelf()) << number;
    }
}

TEST(Jigsaw, TheLastPieceCompletesThePuzzleWhosePlayButtonOpensItsScene) {
    Table table;
    for (int level = 1; level <= 10; ++level) {
        Earn(fmt::format("Level {}", level), 3);
        // Pieces 1 to 9 are saved as already placed, which leaves piece 10 as the one that
        // completes the puzzle.
        if (level < 10) {
            ResourceMarket::SavePersistentResource(PuzzlePiece::PieceKey(level), 1);
        }
    }
    const Vec3 place = table.PlaceOf(10);
    table.Open();
    Ref<Button> play = table.Get<Button>("Jigsaw 0/Play/PlayPuzzle");
    EXPECT_FALSE(play->Interactable());
    Ref<PuzzlePiece> piece = table.Piece(10);
    while (!piece->IsUpright()) {
        table.player.ClickAt(Table::OnScreen(piece->Owner().Position()));
    }
    table.DragPiece(10, place);
    ASSERT_TRUE(piece->IsPlaced());
    EXPECT_TRUE(play->Interactable());
    EXPECT_EQ(GetPersistentResource("PuzzleCompleted0"), 1);

    table.player.Click("Jigsaw 0/Play/PlayPuzzle");
    ASSERT_TRUE(table.RunUntil([] { return Scenes::ActiveName() == "Extras"; }, 5));
}

// The tabs change the puzzle; each puzzle's pieces are its own chapter's, and only its own play button shows.
TEST(Jigsaw, TheMarshTabShowsTheSecondPuzzleWithThePiecesOfItsChapter) {
    Table table;
    Earn("Level 12", 3);
    table.Open();
    table.player.Click("Puzzle 1");
    table.Frames(2);
    EXPECT_FALSE(table.Find("Jigsaw 0")->ActiveSelf());
    ASSERT_TRUE(table.Find("Jigsaw 1")->ActiveSelf());
    EXPECT_TRUE(table.Find("Jigsaw canvas")->ActiveSelf());
    // Level 12 is the second of the second ten levels, so it brings piece 2 of puzzle 1. Level 11
    // is not won, so piece 1 stays hidden.
    EXPECT_TRUE(table.Find("Jigsaw 1/2")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 1/1")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 0/Play")->ActiveInHierarchy());

    table.player.Click("Puzzle 0");
    table.Frames(2);
    EXPECT_TRUE(table.Find("Jigsaw 0")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 1")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 0/2")->ActiveSelf());
}

TEST(Jigsaw, TheHighlandAndKeepTabsShowTheirPuzzlesWithThePiecesOfTheirOwnChapters) {
    struct Case {
        std::string tab, puzzle, won;
        int piece;
        std::string elsewhere;  // a level of another chapter, won with three stars too
        int itsPiece;
    };
    // Level 23 is piece 3 of puzzle 2, and Level 35 is piece 5 of puzzle 3. With puzzle 2 open,
    // piece 3 must show and piece 5 must not, though Level 35 is won too. The second row swaps the
    // two puzzles.
    for (const Case& tab : {Case{"Puzzle 2", "Jigsaw 2", "Level 23", 3, "Level 35", 5},
                            Case{"Puzzle 3", "Jigsaw 3", "Level 34", 4, "Level 26", 6}}) {
        Table table;
        Earn(tab.won, 3);
        Earn(tab.elsewhere, 3);
        table.Open();
        table.player.Click(tab.tab);
        table.Frames(2);
        EXPECT_FALSE(table.Find("Jigsaw 0")->ActiveSelf()) << tab.tab;
        ASSERT_TRUE(table.Find(tab.puzzle)->ActiveSelf()) << tab.tab;
        EXPECT_TRUE(table.Find(fmt::format("{}/{}", tab.puzzle, tab.piece))->ActiveSelf()) << tab.won;
        EXPECT_FALSE(table.Find(fmt::format("{}/{}", tab.puzzle, tab.itsPiece))->ActiveSelf()) << tab.elsewhere;
    }
}

// The bonus levels' puzzle takes its pieces from the bonus levels' results alone, and keeps them apart from the
// chapters' pieces of the same number.
TEST(Jigsaw, TheBonusTabShowsThePiecesOfTheBonusLevelsWonWithThreeStars) {
    Table table;
    Earn("Level bonus 2", 3);
    Earn("Level bonus 3", 2);
    Earn("Level 1", 3);
    const Vec3 place = table.Find("Jigsaw 5/2")->Position();  // before the piece is scattered
    table.Open();
    table.player.Click("Puzzle 5");
    table.Frames(2);
    EXPECT_FALSE(table.Find("Jigsaw 0")->ActiveSelf());
    ASSERT_TRUE(table.Find("Jigsaw 5")->ActiveSelf());
    EXPECT_TRUE(table.Find("Jigsaw 5/2")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw 5/1")->ActiveSelf());  // Level 1's piece is the glade's
    EXPECT_FALSE(table.Find("Jigsaw 5/3")->ActiveSelf());  // two stars are not enough

    Ref<PuzzlePiece> piece = table.Get<PuzzlePiece>("Jigsaw 5/2");
    // The piece is moved and turned by direct calls, but snapping happens during a drag, so the
    // short drag below is still needed.
    piece->Owner().SetPosition(place);
    while (!piece->IsUpright()) {
        piece->Rotate(1);
    }
    table.player.Drag(Table::OnScreen(place), Table::OnScreen(place + Vec3(0.3f, 0, 0)));
    ASSERT_TRUE(piece->IsPlaced());
    // Puzzle 5 and piece 2 give the number 52 in the key, so piece 2 of the first puzzle, whose
    // number is 2, stays unset.
    EXPECT_EQ(GetPersistentResource("PieceCompleted52"), 1);
    EXPECT_EQ(GetPersistentResource("PieceCompleted2"), 0);

    table.player.Click("ClosePuzzle");
    table.Frames(2);
    EXPECT_FALSE(table.Find("Jigsaw 5")->ActiveSelf());
    EXPECT_FALSE(table.Find("Jigsaw canvas")->ActiveSelf());
}

TEST(Jigsaw, APieceBeyondTheFiftiethLevelIsThatOfABonusLevel) {
    struct Case {
        int levelNum;
        int index;
        std::string level;
    };
    // 50 is the last number of the ordinary levels and still names Level 50; beyond it the index
    // is used, so 53 becomes Level bonus 3.
    for (const auto& [levelNum, index, level] :
         {Case{3, 3, "Level 3"}, {50, 10, "Level 50"}, {53, 3, "Level bonus 3"}, {60, 10, "Level bonus 10"}}) {
        EXPECT_EQ(PuzzlePiece::LevelName(levelNum, index), level);
    }
}

}  // namespace
}  // namespace Quorvel
