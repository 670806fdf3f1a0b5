/*
 * Checks the walkthrough from its two entrances, the menus and a running level, together with the
 * guide content behind it. From the menus the chosen entry is stored in the profile under
 * "Walkthrough" and comes back on the next opening; from a level that level's own entry is shown
 * and the stored choice stays as it was. Which entries can be chosen depends on the levels
 * completed in the profile, so the tests complete levels before they open the list. The last test
 * covers the scrolling that both ways rely on to bring an entry into view.
 */
#include <gmock/gmock.h>

#include "engine/game/level/Level.h"
#include "game/level/QuorvelLevelConfig.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/extras/UIExtensions.h"
#include "game/meta/walkthrough/Guide.h"
#include "game/meta/walkthrough/Walkthrough.h"
#include "game/meta/walkthrough/WalkthroughLevel.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/Files.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

using ResourceMarket::GetPersistentResource;

void Complete(std::string_view level) {
    QuorvelPlayerProfile::Active()->GetLevelResult(level).SetComplete(true);
}

bool IsOn(const TestApp& app, int entry) {
    return app.Get<Toggle>(fmt::format("Guide {}", entry))->IsOn();
}

// Looks into the game's data directory on disk, so the expectations below follow the pictures that
// are there.
bool HasPicture(int level) {
    return Files::Exists(std::filesystem::path(QUORVEL_DATA_DIR) / fmt::format("Guides/Walkthrough_{}.jpg", level));
}

/// The first level of the chapter whose guide has no picture yet, which the walkthrough shows empty; the last entry of
/// the list once every level has its picture. Levels get their pictures one after another.
int FirstLevelWithoutPicture() {
    // Counting starts at 2 and ends at 10. With pictures for 2, 3 and 4 but not 5 the result is 5,
    // even if later levels have theirs. A result of 10 says nothing about level 10 itself, so the
    // caller asks HasPicture again.
    int level = 2;
    while (level < 10 && HasPicture(level)) {
        ++level;
    }
    return level;
}

TEST(Walkthrough, FromTheMenusOpensOnTheEntryLastChosenThere) {
    TestApp app("use: ExtrasStage");
    TestPlayer player(app);
    int bare = FirstLevelWithoutPicture();
    // Completing the levels before the bare one opens its entry and leaves the next closed: for 5,
    // levels 1 to 4 are complete, 5 can be chosen and a click on 6 changes nothing.
    for (int level = 1; level < bare; ++level) {
        Complete(fmt::format("Level {}", level));
    }
    app.Seconds(0.5f);  // the pictures are read meanwhile
    player.Click("OpenGuide");
    app.Seconds(0.3f);
    EXPECT_TRUE(IsOn(app, 1));
    EXPECT_EQ(app.Get<Picture>("GuideImage")->GetSprite()->Size(), Vec2(800, 450));
    EXPECT_THAT(app.Get<Text>("GuideText")->GetText(), testing::StartsWith("Send a worker to the berry bushes"));
    EXPECT_THAT(app.Get<Text>("GuideText")->GetText(), testing::HasSubstr("ends.\nMend"));

    // At 10 the list has no further entry to click.
    if (bare < 10) {
        player.Click(fmt::format("Guide {}", bare + 1));  // still closed
        EXPECT_TRUE(IsOn(app, 1));
    }
    // The entry may lie below the view, as the list grows with the chapters.
    UIExtensions::ScrollToCeneter(*app.Get<ScrollView>("GuideLevels"), *app.Get<Box>(fmt::format("Guide {}", bare)));
    // The click aims at the entry's place on the screen, so the scrolled list is given frames to
    // settle first.
    app.Frames(2);
    player.Click(fmt::format("Guide {}", bare));
    EXPECT_TRUE(IsOn(app, bare));
    // Without a picture the image must have no sprite and be fully transparent, and the log must
    // name the file that was looked for.
    if (!HasPicture(bare)) {
        EXPECT_FALSE(app.Get<Picture>("GuideImage")->GetSprite());
        EXPECT_EQ(app.Get<Picture>("GuideImage")->GetColor().a, 0);
        EXPECT_THAT(app.LogLines(),
                    testing::Contains(testing::HasSubstr(fmt::format("Guides/Walkthrough_{}.jpg", bare))));
    }
    player.Click("CloseGuide");
    app.Seconds(0.3f);
    // The entry's place in the list, where bonus levels stand among the chapter's levels.
    EXPECT_EQ(GetPersistentResource("Walkthrough"),
              app.Get<Toggle>(fmt::format("Guide {}", bare))->Owner().SiblingIndex());

    player.Click("OpenGuide");
    app.Seconds(0.3f);
    EXPECT_TRUE(IsOn(app, bare));
}

TEST(Walkthrough, InALevelShowsThatLevelScrolledIntoViewWhileTheLevelWaits) {
    TestGame game({.objects = R"([{name: Menus, Canvas: {}, children: [
                                    {use: Button, name: Help, at: [0, -300], with: {onClick: {on: Walkthrough, call: ShowFromLevel}}},
                                    {use: Walkthrough, name: Walkthrough, with: {closeCall: CloseInGame}}]}])",
                   .config = "{levelNum: '9'}",
                   .prepare = [](QuorvelPlayerProfile& profile) {
                       for (int level = 1; level <= 8; ++level) {
                           profile.GetLevelResult(fmt::format("Level {}", level)).SetComplete(true);
                       }
                       // A stored choice that differs from the level being played: it must neither
                       // decide which entry opens nor be replaced when the guide is closed.
                       profile.SavePersistentResourceCount("Walkthrough", 1);
                   }});
    game.Start();
    Ref<ScrollView> list = game.Get<ScrollView>("GuideLevels");
    // Confirmed before the click, so that a smaller value afterwards proves the list was scrolled.
    ASSERT_EQ(list->NormalizedPosition().y, 1);  // the top
    game.player.Click("Help");
    game.Seconds(0.3f);
    EXPECT_TRUE(IsOn(game, 9));
    EXPECT_FALSE(IsOn(game, 2));
    EXPECT_TRUE(Level::Instance()->Paused());
    EXPECT_LT(list->NormalizedPosition().y, 1);  // no longer at the top
    const Rect view = list->Viewport().ScreenRect();
    const Rect entry = game.Get<Box>("Guide 9")->ScreenRect();
    // The far corner is drawn in by one pixel, so an entry flush with the edge of the view still
    // counts as inside.
    EXPECT_TRUE(view.Contains(entry.min) && view.Contains(entry.max - Vec2(1))) << entry.min.y << " " << view.min.y;

    game.player.Click("CloseGuide");
    game.Seconds(0.3f);
    EXPECT_FALSE(Level::Instance()->Paused());
    EXPECT_EQ(GetPersistentResource("Walkthrough"), 1);  // only a choice in the menus is remembered
}

TEST(Walkthrough, ABonusLevelIsKnownByTheDigitsOfItsNumber) {
    TestApp app({.files = {{"assets/Bonus.yaml", "{use: GuideLevel, with: {number: 3b, bonus: true}}"},
                           {"assets/Twelfth.yaml", "{use: GuideLevel, with: {number: '012'}}"}}});
    // The letter and the leading zero fall away: 3b gives 3, with "bonus" put before it by the
    // flag, and 012 gives 12. The quotes in the file keep 012 as text.
    EXPECT_EQ(WalkthroughLevel::DescriptionOf(*ContentLibrary::Load<QuorvelLevelConfig>("Bonus")),
              "Walkthrough_bonus_3");
    EXPECT_EQ(WalkthroughLevel::DescriptionOf(*ContentLibrary::Load<QuorvelLevelConfig>("Twelfth")), "Walkthrough_12");
}

TEST(Guide, PagesAreStandardPhrases) {
    TestApp app("objects: [{name: Texts, LocalizationManager: }]",
                {{"assets/Guide 3.yaml",
                  "{class: Guide, lvlNumber: 3, isBonusLvl: true, "
                  "pages: [{strings: [CollectResources, FixBridge, DefeatEnemy]}, {strings: [GetHOB]}]}"}});
    app.Frames(2);
    Ref<Guide> guide = ContentLibrary::Load<Guide>("Guide 3");
    EXPECT_EQ(guide->ScreenshotName(), "bonus_lvl3");
    EXPECT_EQ(guide->LevelName(), "Bonus level 3");
    // Has to stop the test on failure, since the second page is read by index below.
    ASSERT_EQ(guide->Pages().size(), 2);
    const Guide::Page& first = guide->Pages()[0];
    EXPECT_EQ(std::vector({first.GetString(0), first.GetString(1), first.GetString(2), guide->Pages()[1].GetString(0)}),
              std::vector<std::string>(
                  {"Collect resources", "Mend the bridge", "Defeat the enemy", "Find the hidden object"}));
}

TEST(ScrollToCeneter, BringsTheMiddleOfAnEntryToTheMiddleOfTheView) {
    std::string rows;
    for (int row = 1; row <= 12; ++row) {
        rows += fmt::format("{{use: ListRow, name: Row {}, with: {{text: Row}}}}, ", row);
    }
    // Doubled braces come out of fmt as single ones. The rows go in as an argument, which is not
    // parsed again, so their braces are already in final form.
    TestApp app(fmt::format(R"(
        objects:
          - Canvas: {{}}
            children:
              - {{use: ScrollView, name: Long, at: [-300, 0], with: {{height: 300, items: [{}]}}}}
              - {{use: ScrollView, name: Short, at: [300, 0], with: {{height: 300, items: [{{use: ListRow, name: Only}}]}}}})",
                            rows));
    app.Frames(2);
    Ref<ScrollView> list = app.Get<ScrollView>("Long");
    // The order makes the list move both ways: up from row 6 to 4, then down to 9.
    for (int row : {6, 4, 9}) {
        UIExtensions::ScrollToCeneter(*list, *app.Get<Box>(fmt::format("Row {}", row)));
        app.Frames(1);
        EXPECT_NEAR(app.Get<Box>(fmt::format("Row {}", row))->ScreenRect().Center().y,
                    list->Viewport().ScreenRect().Center().y, 1)
            << row;
    }
    Ref<ScrollView> fitting = app.Get<ScrollView>("Short");
    UIExtensions::ScrollToCeneter(*fitting, *app.Get<Box>("Only"));
    // A list that fits its view has nothing to scroll, and its position must come out as plain
    // zero.
    EXPECT_EQ(fitting->NormalizedPosition(), Vec2(0));
}

}  // namespace
}  // namespace Quorvel
