/*
 * Drives the age question, the publisher's privacy window, the links in a text and the publisher's
 * button by clicks and typing. The checks read what the player sees, the flags handed to the
 * advertising and the addresses that were opened. An age given in the popup both lets the player
 * in and starts the advertising, while accepting the publisher's window only lets the player in.
 * Addresses are recorded by the test's screen, which can also be told to refuse them.
 */
#include <gmock/gmock.h>

#include "game/editions/AdvertisingSdk.h"
#include "platform/app/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

// Play starts inactive and is named as blocked, so its appearance shows that the player has been
// let in.
constexpr const char* menu = R"(
    objects:
      - Canvas: {}
        children: [{use: Button, name: Play, active: false}]
      - {use: PrivacyConsent, with: {blocked: [Play]}})";

bool Shown(TestApp& app, const char* path) {
    return app.Find(path)->ActiveInHierarchy();
}

TEST(PrivacyConsent, TheFirstStartAsksTheAgeAndTheSecondDoesNot) {
    struct Case {
        const char* age;
        bool ageRestricted, consent, doNotSell;
    };
    // The ages lie on both sides of the two borders. Below 13 the player is age-restricted, from
    // 16 on there is consent, and 13 to 15 gives neither; doNotSell is the opposite of consent
    // throughout.
    for (auto [age, ageRestricted, consent, doNotSell] : {Case{"12", true, false, true},
                                                          {"13", false, false, true},
                                                          {"15", false, false, true},
                                                          {"16", false, true, false}}) {
        SCOPED_TRACE(age);
        TestApp app(menu);
        TestPlayer player(app);
        app.Frames(1);
        EXPECT_TRUE(Shown(app, "AgePopup/Root"));
        EXPECT_FALSE(Shown(app, "Play"));

        player.Click("Confirm");
        EXPECT_TRUE(Shown(app, "AgePopup/Root")) << "no age yet";
        player.Click("Age");
        // The letter must not get into the field: the single Backspace below removes the 0, and
        // the age typed next has to stand alone.
        player.Type("x0");
        player.Click("Confirm");
        EXPECT_FALSE(AdvertisingSdk::IsInitialized()) << "no age of nought";
        player.Click("Age");
        player.PressKey(Key::Backspace);
        player.Type(age);
        player.Click("Confirm");
        EXPECT_FALSE(Shown(app, "AgePopup/Root"));
        EXPECT_TRUE(Shown(app, "Play"));
        EXPECT_TRUE(AdvertisingSdk::IsInitialized());
        AdvertisingSdk::Flags flags = AdvertisingSdk::GetFlags();
        EXPECT_EQ(flags.ageRestricted, ageRestricted);
        EXPECT_EQ(flags.consent, consent);
        EXPECT_EQ(flags.doNotSell, doNotSell);

        // The answer must outlast the restart, so Play is free at once, but the advertising is not
        // started again from the saved answer.
        app.Restart();
        Scenes::Load("Test");
        app.Frames(1);
        EXPECT_FALSE(Shown(app, "AgePopup/Root"));
        EXPECT_TRUE(Shown(app, "Play"));
        EXPECT_FALSE(AdvertisingSdk::IsInitialized()) << "this launch asked nothing";
    }
}

TEST(PrivacyConsent, ThePublishersWindowLetsThePlayerInWithoutTellingTheAdvertising) {
    TestApp app(menu);
    TestPlayer player(app);
    app.Frames(1);
    player.Click("Privacy notice");
    player.Click("Accept");
    EXPECT_TRUE(Shown(app, "Play"));
    EXPECT_FALSE(Shown(app, "PublisherPrivacyWindow/Root"));
    // The acceptance is saved under a key of its own, and the advertising hears nothing of it.
    EXPECT_EQ(Preferences::GetInt("PrivacyAcceptedKey"), 1);
    EXPECT_FALSE(AdvertisingSdk::IsInitialized());
}

TEST(PrivacyConsent, TheLinksOpenThePublishersPagesAndAnUnknownOneNothing) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - name: Notice
                Box: [900, 100]
                Text: {text: 'Read the <link="url1">terms</link>, the <link="url2">policy</link> or <link="url3">this</link>'}
                HyperLinkNardexOpen: {text: Notice})");
    TestPlayer player(app);
    app.Frames(1);
    const Rect place = Box::Of(*app.Find("Notice")).ScreenRect();
    std::vector<std::string> opened;
    // Clicks along the middle of the line from left to right, each a hundredth of the width
    // further on, so the test needs no knowledge of where a link begins.
    for (float share = 0; share < 1; share += 0.01f) {
        player.ClickAt({place.min.x + share * place.Size().x, place.Center().y});
        // Many clicks land on the same link, so an address is noted only when it differs from the
        // last one. The plain words and the unknown url3 must add none.
        if (!app.screen.openedAddresses.empty() &&
            (opened.empty() || opened.back() != app.screen.openedAddresses.back())) {
            opened.push_back(app.screen.openedAddresses.back());
        }
    }
    EXPECT_THAT(opened,
                testing::ElementsAre("https://example.org/publisher/terms", "https://example.org/publisher/privacy"));
}

constexpr const char* withTooltip = R"(
    objects:
      - {name: Texts, LocalizationManager: }
      - {use: PublisherButton}
      - {Canvas: {}, children: [{use: LevelTooltip, name: Tooltip}]})";

TEST(PrivacyConsent, ThePublishersButtonKeepsClearOfTheNotch) {
    TestApp app(withTooltip);
    TestPlayer player(app);
    app.Frames(2);
    const Vec2 before = player.PointOf("Our games");
    app.screen.safeArea = Rect{{60, 0}, {1920, 1000}};  // a notch on the left, 80 pixels of it off the top
    app.Frames(2);
    // The button moves by just what the notch takes: 60 pixels to the right, and 1080 less 1000,
    // or 80, down.
    EXPECT_EQ(player.PointOf("Our games"), before + Vec2(60, -80));
    player.Click("Our games");
    EXPECT_THAT(app.screen.openedAddresses, testing::ElementsAre(testing::StartsWith("https://play.example.org/")));
}

TEST(PrivacyConsent, ThePublishersButtonSaysWhereItLeadsAndWhenNothingOpensIt) {
    TestApp app(withTooltip);
    TestPlayer player(app);
    app.Frames(2);
    player.MoveTo(player.PointOf("Our games"));
    // The pointer has to rest on the button for a while before the tooltip shows.
    app.Seconds(1.5f);
    EXPECT_THAT(app.Get<Text>("Tooltip/Panel/Text")->GetText(), testing::HasSubstr("our games, on the store's page"));

    // With nothing to open the address, a window must show it in full instead.
    app.screen.canOpenAddresses = false;
    player.Click("Our games");
    app.Seconds(0.3f);
    ASSERT_TRUE(Shown(app, "No browser/Root"));
    EXPECT_THAT(app.Get<Text>("No browser/Root/WindowFrame/Body/Text")->GetText(),
                testing::AllOf(testing::StartsWith("No browser on this computer"),
                               testing::EndsWith(": https://play.example.org/store/apps/dev?id=example-publisher")));
    player.Click("No browser/Root/WindowFrame/Buttons/OK");
    app.Seconds(0.3f);
    EXPECT_FALSE(Shown(app, "No browser/Root"));

    app.screen.canOpenAddresses = true;
    player.Click("Our games");
    app.Seconds(0.3f);
    EXPECT_FALSE(Shown(app, "No browser/Root")) << "a browser took it";
    // Only the last click counts here, since the refused one was never recorded as opened.
    EXPECT_EQ(app.screen.openedAddresses.size(), 1u);
}

}  // namespace
}  // namespace Quorvel
