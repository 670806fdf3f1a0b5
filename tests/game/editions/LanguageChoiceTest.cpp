/*
 * Runs a small main menu on devices of different languages and checks which texts, logo and flag
 * it shows and what it saves in the preferences. The device's language is set before the menu
 * scene loads, since the first launch makes its choice from it. Later choices go through real
 * clicks on the language panel and must outlast a restart. The last test is about a button that
 * opens a window from a prefab, and needs no language.
 */
#include <gmock/gmock.h>

#include "game/Namespaces.h"
#include "platform/app/Scenes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

constexpr const char* menu = R"(
    objects:
      - {use: LanguagePanel, name: Languages panel}
      - Canvas: {}
        children:
          - {use: Label, name: Continue, at: [0, -300], with: {key: UI_continue}}
          - {use: Logo, name: Logo, at: [0, 200], with: {languages: Languages panel}})";

/// The main menu on a device whose language has that code.
struct Menu : TestApp {
    explicit Menu(const char* deviceLanguage) : TestApp(TestApp::Options{.files = {{"scenes/Main.yaml", menu}}}) {
        screen.language = deviceLanguage;
        Start();
    }

    // Kept apart from the constructor because a test calls it again after Restart to bring the
    // menu back.
    void Start() {
        Scenes::Load("Main");
        Frames(3);
    }

    std::string Shown() { return Get<Text>("Continue")->GetText(); }
    std::string Logo() { return Get<Picture>("Logo")->GetSprite()->Name(); }
    std::string Flag() { return Get<Picture>("Language button/Flag")->GetSprite()->Name(); }

    /// The names of the flags whose tick shows.
    std::vector<std::string> Ticked() {
        std::vector<std::string> ticked;
        for (const Ref<SceneObject>& button : Find("Languages")->Children()) {
            // The panel has children that are no flags; those without a Tick are passed over.
            if (button->FindChild("Tick") && button->FindChild("Tick")->ActiveSelf()) {
                ticked.push_back(button->FindChild("Flag")->Get<Picture>()->GetSprite()->Name());
            }
        }
        return ticked;
    }

    // Flags count from 0 and follow two other children of the panel, so Choose(2) clicks Child(4),
    // the French one. The click goes to the centre of the flag's box on the screen, so the panel
    // must have been opened first.
    void Choose(int flag) {
        TestPlayer player(*this);
        player.Click("Language button");
        player.ClickAt(Box::Of(Find("Languages")->Child(2 + flag)).ScreenRect().Center());
        Frames(2);
    }
};

TEST(LanguageChoice, TheFirstLaunchTakesTheDevicesLanguage) {
    Menu game("de");
    EXPECT_EQ(game.Shown(), "Weiter");
    EXPECT_EQ(Preferences::GetString("saved locale"), "German (de)");
    EXPECT_EQ(Preferences::GetString("saved language"), "German");
    EXPECT_EQ(Preferences::GetInt("saved system language"), 15);
    EXPECT_EQ(game.Logo(), "editions/logo-de");
    EXPECT_EQ(game.Flag(), "editions/flag-de");
}

TEST(LanguageChoice, ALanguageThatIsNotOfferedFallsBackToTheFirst) {
    Menu game("es");
    // Spanish is not among the offered languages, so text, saved locale, logo and flag must agree
    // on English.
    EXPECT_EQ(game.Shown(), "Continue");
    EXPECT_EQ(Preferences::GetString("saved locale"), "English (en)");
    EXPECT_EQ(Preferences::GetInt("saved system language"), 31);
    EXPECT_EQ(game.Logo(), "editions/logo");
    EXPECT_EQ(game.Flag(), "editions/flag-en");
}

TEST(LanguageChoice, AClickChangesTheTextsAtOnceAndTheChoiceSurvivesARestart) {
    Menu game("en");
    game.Choose(2);
    EXPECT_EQ(game.Shown(), "Continuer");
    EXPECT_EQ(Preferences::GetString("saved locale"), "French (fr)");
    // A click stores the code here, while the first launch stores the language's name, such as
    // "German".
    EXPECT_EQ(Preferences::GetString("saved language"), "fr");
    EXPECT_EQ(Preferences::GetInt("saved system language"), 14);
    EXPECT_EQ(game.Logo(), "editions/logo-fr");
    EXPECT_EQ(game.Flag(), "editions/flag-fr");
    // The tick must have moved: exactly one flag may carry it.
    EXPECT_THAT(game.Ticked(), testing::ElementsAre("editions/flag-fr"));

    game.Restart();
    game.Start();
    EXPECT_EQ(game.Shown(), "Continuer");
    EXPECT_EQ(game.Logo(), "editions/logo-fr");
    EXPECT_EQ(game.Flag(), "editions/flag-fr");

    // A second choice after the restart shows that the panel still works when the language came
    // from the preferences.
    game.Choose(5);
    EXPECT_EQ(game.Shown(), "Продолжить");
    EXPECT_THAT(game.Ticked(), testing::ElementsAre("editions/flag-ru"));
}

TEST(LanguageChoice, AWindowMadeAtTheFirstClickIsShownAgainAtTheNext) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - {use: Button, name: Open, at: [0, 300], OpenPrefabService: {button: Open, prefab: {name: Note, Canvas: {}}}})");
    TestPlayer player(app);
    app.Frames(1);
    player.Click("Open");
    // One canvas is the scene's own, the other belongs to the window made by the click.
    ASSERT_THAT(World::FindAll<Canvas>(), testing::SizeIs(2));
    Ref<Canvas> note = World::FindAll<Canvas>().back();
    note->Owner().SetActive(false);
    player.Click("Open");
    // The first of these clicks shows the hidden window again, and the second finds it already
    // open. Neither may make a third canvas or put another in place of the first window.
    player.Click("Open");
    EXPECT_THAT(World::FindAll<Canvas>(), testing::ElementsAre(testing::_, note));
    EXPECT_TRUE(note->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
