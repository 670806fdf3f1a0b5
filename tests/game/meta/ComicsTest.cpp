/*
 * Plays the story comics in running scenes and checks when they open, how they move on, and that a
 * comic once shown stays shut on later visits. `ComicsGame` is the way in for the tests with a
 * loading bar: levels are marked as won in the active profile, then `Enter` goes from a small
 * start scene to the scene under test and returns while the bar may still be up, so a test has to
 * wait for the comic. What was seen is kept in the same profile as a resource count, which the
 * tests both read and set beforehand. The picture book test at the end does without the fixture
 * and loads its map directly.
 */
#include <gtest/gtest.h>

#include "engine/common/audio/AudioManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Scenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

/// A start with the loading bar and a button to a scene; `scene` is shown behind the bar whenever it is entered.
class ComicsGame : public TestApp {
public:
    explicit ComicsGame(std::string_view scene, ContentFiles files = {})
        : TestApp(Options{.files = Files(scene, files)}), _scene(scene) {
        // Runs once the `TestApp` base is built. `Won` and `Amount` use the active profile without
        // a check, so this has to come before either of them.
        QuorvelPlayerProfile::Initialize();
    }

    void Won(std::string_view level) const { QuorvelPlayerProfile::Active()->GetLevelResult(level).SetComplete(true); }

    /// Goes to the scene through the scene switcher, as the game does, and waits until it is there.
    void Enter() {
        // Going back to the start scene makes a second `Enter` a real new visit. Without it
        // `ActiveName` would still equal `_scene`, and the wait below would end at once.
        Scenes::Load("Start");
        Frames(2);
        player.Click("Go");
        // `ASSERT_TRUE` can only stand in a function that returns void, so `Enter` hands nothing
        // back. A failure leaves this function, not the calling test.
        ASSERT_TRUE(RunUntil([this] { return Scenes::ActiveName() == _scene; }, 10));
    }

    bool ComicShows() const { return Find("ComicsScreen/Root")->ActiveSelf(); }
    std::string Caption() const { return Get<Text>("ComicsScreen/Root/Caption/Words")->GetText(); }
    float Amount(std::string_view name) const {
        return QuorvelPlayerProfile::Active()->GetPersistentResourceCount(name);
    }

    TestPlayer player{*this};

private:
    // Static because it runs while the base class is being constructed, before `player` and
    // `_scene` exist. `files` is taken by value, so the caller's map stays as it was, but a start
    // scene of the caller's own would be replaced.
    static ContentFiles Files(std::string_view scene, ContentFiles files) {
        // `fmt::format` turns each doubled brace into a single one and puts the scene name in the
        // lone pair: for "Map" the button gets {nextScene: Map}.
        files["scenes/Start.yaml"] = fmt::format(R"(
            objects:
              - {{use: LoadingBar}}
              - {{Canvas: {{}}, children: [{{use: Button, name: Go, SceneSwitchingButton: {{nextScene: {}}}}}]}})",
                                                 scene);
        return files;
    }

    std::string _scene;
};

// Follows one comic along its own clock, without restarting it. The waits of 2 s and 2.5 s give
// 4.5 s, where the second caption is up.
TEST(Comics, TheOpeningComicPlaysOnceAfterTheLoadingBarClosesAndEndsByItself) {
    ComicsGame game("Map");
    game.Enter();
    // `Enter` returns as soon as the scene is active, so the bar is still up here and the comic
    // has to hold back until it closes.
    EXPECT_TRUE(game.Find("Loading bar")->ActiveSelf());
    EXPECT_FALSE(game.ComicShows());
    ASSERT_TRUE(game.RunUntil([&] { return game.ComicShows(); }, 3));
    EXPECT_FALSE(game.Find("Loading bar")->ActiveSelf());
    EXPECT_FALSE(game.Find("Interface")->ActiveSelf());
    EXPECT_EQ(game.Caption(), "The valley was green and glad, and its people lived in peace.");
    // The comic is marked as seen while it is still on, not when it ends.
    EXPECT_EQ(game.Amount("comics"), 1);
    game.Seconds(2);
    EXPECT_FALSE(AudioManager::Instance()->Owner().Get<AudioSource>()->IsPlaying());  // faded out

    game.Seconds(2.5f);
    EXPECT_EQ(game.Caption(), "Then one night a great storm rolled over the hills.");
    game.player.Click("ComicsScreen/Root/Controls/Next");
    EXPECT_EQ(game.Caption(), "By morning the roads were buried, and the old bridge was gone.");
    // The skip went from 4.5 s of the comic's time to 7.9 s. The third step ends at 12 s, the comic 5 s after that.
    game.Seconds(5);
    // The clock reads 7.9 + 5 = 12.9 s, so the fourth caption is up. After 3.5 s more it reads
    // 16.4 s, short of the end at 17 s, which the wait of 1 s then reaches.
    EXPECT_TRUE(game.ComicShows());
    EXPECT_EQ(game.Caption(), "The Elder Druid called the builders: the valley must be mended!");
    game.Seconds(3.5f);
    EXPECT_TRUE(game.ComicShows());
    ASSERT_TRUE(game.RunUntil([&] { return !game.ComicShows(); }, 1));
    EXPECT_TRUE(game.Find("Interface")->ActiveSelf());
    game.Seconds(1.2f);
    Ref<AudioSource> music = AudioManager::Instance()->Owner().Get<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "music/map");

    game.Enter();
    // A check straight after `Enter` would prove nothing, as the comic is not up at that moment on
    // a first visit either. The wait gives it time to appear.
    game.Seconds(2);
    EXPECT_FALSE(game.ComicShows());
}

TEST(Comics, EachNextMovesOneCaptionAndOnePictureOnAndEscapeSkipsTheRest) {
    ComicsGame game("Map");
    game.Enter();
    ASSERT_TRUE(game.RunUntil([&] { return game.ComicShows(); }, 3));
    game.Seconds(0.6f);
    auto shown = [&](std::string_view panel) {
        // A picture counts as shown once its x scale is past one half, so the tests wait 0.6 s
        // after each step before they ask.
        return game.Find(fmt::format("Page/{}", panel))->LocalScale().x > 0.5f;
    };
    EXPECT_TRUE(shown("One"));
    EXPECT_FALSE(shown("Two"));
    struct Case {
        std::string caption;
        std::string_view comesIn, stillOut;
    };
    // Each step names the picture that must have come in and the one after it that must not. A
    // click that moved on by two would fail on `stillOut`.
    for (const Case& step : {Case{"Then one night a great storm rolled over the hills.", "Two", "Three"},
                             Case{"By morning the roads were buried, and the old bridge was gone.", "Three", "Four"}}) {
        game.player.Click("ComicsScreen/Root/Controls/Next");
        game.Seconds(0.6f);
        EXPECT_EQ(game.Caption(), step.caption);
        EXPECT_TRUE(shown(step.comesIn)) << step.caption;
        EXPECT_FALSE(shown(step.stillOut)) << step.caption;
    }
    // The fourth picture has not come in yet, so this closes the comic with a part of it unplayed.
    game.player.PressKey(Key::Escape);
    game.Seconds(0.3f);
    EXPECT_FALSE(game.ComicShows());
    EXPECT_TRUE(game.Find("Interface")->ActiveSelf());
    EXPECT_EQ(Scenes::ActiveName(), "Map") << "the Escape was the comic's, not the map's";
    game.player.PressKey(Key::Escape);
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Main"; }, 5)) << "and the next one is the map's";
}

// The third and the fourth chapters end on comics of their own, once their last level is won.
TEST(Comics, TheThirdAndFourthChaptersEndOnTheirComicsPanelByPanelAfterTheirLastLevels) {
    struct Chapter {
        std::string before, last;
        std::vector<std::string_view> seen;  // the comics of the chapters before
        std::vector<std::string> captions;
    };
    const std::vector<Chapter> chapters = {
        {"Level 29",
         "Level 30",
         {"comics", "comicsLevel 20"},
         {"Long ago the hill folk dug for gems, and they cut a stair into the hill, up to the mouth of their mine.",
          "Deep in the adit their fire cracked the blue vein, and the sapphire shone out like a star.",
          "Now the builders stand at the old mine head, at the top of the stair, and the sapphire shines for them.",
          "Far beyond the hills, lanterns burn at dusk in the ruins of an old keep. Yet nobody is there."}},
        {"Level 39",
         "Level 40",
         {"comics", "comicsLevel 20", "comicsLevel 30"},
         {"When the keep's folk went away long ago, its old keeper stayed behind, alone among the walls.",
          "Every dusk he lit the lanterns, so that travellers would find their way through the fog.",
          "Now the builders have opened the great gate, and the old keeper lifts his lantern to greet them.",
          "Past the keep the road goes down to the amber sands, where palms shade the oases. On to the desert!"}},
    };
    for (const Chapter& chapter : chapters) {
        ComicsGame game("Map");
        for (std::string_view seen : chapter.seen) {
            // Without these marks an earlier comic would be due: the opening one needs no win, and
            // "Level 20" is won just below. It would play in place of the one under test and break
            // the check that nothing shows yet.
            QuorvelPlayerProfile::Active()->SavePersistentResourceCount(seen, 1);
        }
        game.Won("Level 20");
        game.Won(chapter.before);
        game.Enter();
        game.Seconds(2);
        EXPECT_FALSE(game.ComicShows()) << "not before " << chapter.last << " is won";

        game.Won(chapter.last);
        game.Enter();
        ASSERT_TRUE(game.RunUntil([&] { return game.ComicShows(); }, 3)) << chapter.last;
        // The key is "comics" followed by the level's name, such as "comicsLevel 30". The opening
        // comic has no level and uses "comics" alone.
        EXPECT_EQ(game.Amount("comics" + chapter.last), 1);
        game.Seconds(0.6f);
        auto shown = [&](std::string_view panel) {
            return game.Find(fmt::format("Page/{}", panel))->LocalScale().x > 0.5f;
        };
        EXPECT_EQ(game.Caption(), chapter.captions[0]);
        EXPECT_TRUE(shown("One"));
        EXPECT_FALSE(shown("Two"));
        const std::string_view panels[] = {"One", "Two", "Three", "Four"};
        // Starts at 1 because the first caption and picture were checked before any click. Three
        // clicks lead to the fourth caption, with `panels` and `captions` sharing the index.
        for (size_t step = 1; step < 4; ++step) {
            game.player.Click("ComicsScreen/Root/Controls/Next");
            game.Seconds(0.6f);
            EXPECT_EQ(game.Caption(), chapter.captions[step]);
            EXPECT_TRUE(shown(panels[step])) << chapter.captions[step];
        }
        // The last caption is up, so there is nothing left to move on to, and Next closes the
        // comic.
        game.player.Click("ComicsScreen/Root/Controls/Next");
        ASSERT_TRUE(game.RunUntil([&] { return !game.ComicShows(); }, 1)) << chapter.last;
        EXPECT_TRUE(game.Find("Interface")->ActiveSelf());

        game.Enter();
        game.Seconds(2);
        EXPECT_FALSE(game.ComicShows()) << chapter.last;
    }
}

TEST(Comics, EachVisitPlaysTheFirstUnseenOneAndItsFollowerAtOnce) {
    // This text does not pass through `fmt::format`, so its braces are single, unlike those of the
    // start scene.
    ComicsGame game("Story", {{"scenes/Story.yaml", R"(
        objects:
          - {name: Texts, LocalizationManager: }
          - {name: Interface, Canvas: {}}
          - use: ComicsScreen
            with:
              mapCanvas: Interface
              comicses:
                - {showAfterLevel: Level 1, comicsPrefab: {use: StormComic}, comicsFrames: [comic_storm_1]}
                - {showAfterLevel: Comics5, comicsPrefab: {use: StormComic}, comicsFrames: [comic_storm_2]}
                - {showAfterLevel: Level 2, comicsPrefab: {use: StormComic}, comicsFrames: [comic_storm_3]})"}});
    // Both levels are won before the first visit, so the third comic is due from the start. That
    // it stays unseen until the second visit shows that one visit does not play everything that is
    // due.
    game.Won("Level 1");
    game.Won("Level 2");
    game.Enter();
    ASSERT_TRUE(game.RunUntil([&] { return game.ComicShows(); }, 3));
    EXPECT_EQ(game.Caption(), "The valley was green and glad, and its people lived in peace.");
    game.player.Click("ComicsScreen/Root/Controls/Skip");
    EXPECT_TRUE(game.ComicShows());
    // No level called "Comics5" is won here, yet its comic follows as soon as the first is
    // skipped, and it gets a mark of its own.
    EXPECT_EQ(game.Caption(), "Then one night a great storm rolled over the hills.");
    EXPECT_EQ(game.Amount("comicsComics5"), 1);
    game.player.Click("ComicsScreen/Root/Controls/Skip");
    EXPECT_FALSE(game.ComicShows());
    EXPECT_EQ(game.Amount("comicsLevel 2"), 0);

    game.Enter();
    ASSERT_TRUE(game.RunUntil([&] { return game.ComicShows(); }, 3));
    EXPECT_EQ(game.Caption(), "By morning the roads were buried, and the old bridge was gone.");
    game.player.Click("ComicsScreen/Root/Controls/Skip");
    EXPECT_FALSE(game.ComicShows());  // the follower was seen already
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

TEST(ComicsWindowQV, PagesThroughAPictureComicAndOpensTheNextOneWhenItsLevelIsWon) {
    TestApp app(TestApp::Options{});
    QuorvelPlayerProfile::Initialize();
    // The map is loaded directly, with no loading bar to wait for, so a few frames are enough for
    // the window to open.
    Scenes::Load("MapCE");
    app.Frames(3);
    TestPlayer player(app);
    auto shows = [&](std::string_view path) { return app.Find(path)->ActiveInHierarchy(); };
    auto card = [](std::string_view part) { return fmt::format("PictureComicsWindow/Book/Root/Card/{}", part); };
    auto counter = [&] { return app.Get<Text>(card("Counter"))->GetText(); };

    ASSERT_TRUE(shows("PictureComicsWindow/Book/Root"));
    EXPECT_FALSE(shows("CollectorMap"));
    EXPECT_FALSE(shows("Interface"));
    // As with the story comics, opening is enough to count as seen; no page has been turned yet.
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GetPersistentResourceCount("Comic 0"), 1);
    EXPECT_EQ(counter(), "1/3");
    EXPECT_FALSE(shows(card("Back")));
    EXPECT_FALSE(shows(card("Close")));
    app.Seconds(0.3f);
    player.Click(card("Next"));
    player.Click(card("Next"));
    EXPECT_EQ(counter(), "3/3");
    EXPECT_EQ(app.Get<Text>(card("Caption/Words"))->GetText(),
              "The builders will need boards, and patience, to cross it.");
    // Next gives way to Close on the last page, and Back is missing on the first.
    EXPECT_FALSE(shows(card("Next")));
    EXPECT_TRUE(shows(card("Close")));
    player.Click(card("Back"));
    player.Click(card("Back"));
    EXPECT_EQ(counter(), "1/3");
    EXPECT_FALSE(shows(card("Back")));
    // Close is not there on the first page, so the book has to be leafed to its end again before
    // it can be shut.
    player.Click(card("Next"));
    player.Click(card("Next"));
    player.Click(card("Close"));
    app.Seconds(0.3f);
    EXPECT_FALSE(shows("PictureComicsWindow/Book/Root"));
    EXPECT_TRUE(shows("CollectorMap"));
    EXPECT_TRUE(shows("Interface"));
    EXPECT_FALSE(app.Get<Button>("PeaksBook")->Interactable());

    Scenes::Load("MapCE");  // seen: it stays shut, and the player may open it again by its book
    app.Frames(3);
    EXPECT_FALSE(shows("PictureComicsWindow/Book/Root"));
    player.Click("MarshBook");
    EXPECT_TRUE(shows("PictureComicsWindow/Book/Root"));
    EXPECT_EQ(counter(), "1/3");

    QuorvelPlayerProfile::Active()->GetLevelResult("Level 45").SetComplete(true);
    Scenes::Load("MapCE");
    app.Frames(3);
    ASSERT_TRUE(shows("PictureComicsWindow/Book/Root"));
    // The total tells the two comics apart: the first has three pages, this one two.
    EXPECT_EQ(counter(), "1/2");
    EXPECT_EQ(QuorvelPlayerProfile::Active()->GetPersistentResourceCount("Comic 1"), 1);
}

}  // namespace
}  // namespace Quorvel
