/*
 * Checks that text and picture widgets follow the current language, and that the content check
 * notices templates whose key or picture does not exist. The fixture builds one canvas with a good
 * key, a misspelt one and a picture, and each test switches languages under it. The content checks
 * build their own apps from small templates instead.
 */
#include <gmock/gmock.h>

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Common {
namespace {

struct LocalizedWidgetsTest : testing::Test {
    // The switch and the loading of pictures take some frames, so a test that looked right after
    // LoadLocale would still see the old state.
    void Load(SystemLanguage language) {
        LocalizationManager::LoadLocale(language);
        app.Frames(5);
    }

    TestApp app{R"(
        objects:
          - name: Canvas
            Canvas: {}
            children:
              - {name: Answer, Text: {}, LocalizedText: answer}
              - {name: Typo, Text: {}, LocalizedText: anwser}
              - {name: Logo, Picture: {}, LocalizedImage: tulip.png})",
                {{"Localization/English/locale.csv", R"(answer;Yes\n\nplease)"},
                 {"Localization/French/locale.csv", "answer;Oui"}}};
};

TEST_F(LocalizedWidgetsTest, ATextFollowsTheLanguageAndShowsAMissingKey) {
    Load(SystemLanguage::English);
    // The table is a raw string, so it holds a backslash and an n; the widget must show real line
    // breaks.
    EXPECT_EQ(app.Get<Text>("Answer")->GetText(), "Yes\n\nplease");
    EXPECT_EQ(app.Get<Text>("Typo")->GetText(), "anwser");
    Load(SystemLanguage::French);
    EXPECT_EQ(app.Get<Text>("Answer")->GetText(), "Oui");
}

TEST_F(LocalizedWidgetsTest, APictureAppearsAtItsOwnSizeWhenItArrives) {
    // The second round starts with the Dutch picture showing, so it also proves that a language
    // without the picture takes it away again.
    for (int time = 0; time < 2; ++time) {
        Load(SystemLanguage::French);
        EXPECT_FALSE(app.Get<Picture>("Logo")->GetSprite());
        Load(SystemLanguage::Dutch);
        EXPECT_TRUE(app.Get<Picture>("Logo")->GetSprite());
        // The scene gives the box no size, so 40 by 20 comes from the picture.
        EXPECT_EQ(app.Get<Box>("Logo")->Size(), Vec2(40, 20));
    }
}

TEST(LocalizedImage, TheContentCheckKnowsThePicturesOfEveryRootOfTheContent) {
    // The test's own files are the first root, and the fixtures with their Dutch pictures the next.
    TestApp app(TestApp::Options{{{"templates/Tulip.yaml", "{Picture: {}, LocalizedImage: tulip.png}"},
                                  {"templates/Sign.yaml", "{Picture: {}, LocalizedImage: sign.png}"},
                                  {"templates/Rose.yaml", "{Picture: {}, LocalizedImage: rose.png}"},
                                  {"Localization/English/sign.png", "a picture"}}});
    std::vector<std::string> mistakes = CheckContent(ContentLibrary::Get()).mistakes;
    EXPECT_THAT(mistakes, testing::Contains("templates/Rose.yaml:1: there is no localised picture 'rose.png'"));
    // Tulip is found in a later root and Sign in the first, so only Rose, which is in neither, may
    // be reported.
    EXPECT_THAT(mistakes,
                testing::Each(testing::Not(testing::AnyOf(testing::HasSubstr("Tulip"), testing::HasSubstr("Sign")))));
}

TEST(LocalizedText, TheContentCheckFindsAKeyThatNoTableHas) {
    TestApp app(TestApp::Options{{{"templates/Typo.yaml", "{Text: {}, LocalizedText: anwser}"},
                                  {"templates/Sound label.yaml", "{Text: {}, LocalizedText: answer}"},
                                  {"Localization/English/locale.csv", "answer;Yes"}}});
    std::vector<std::string> mistakes = CheckContent(ContentLibrary::Get()).mistakes;
    EXPECT_THAT(mistakes, testing::Contains("templates/Typo.yaml:1: there is no text 'anwser'"));
    // A mistake begins with its template's path, so the name appearing nowhere means that the key
    // "answer" was accepted.
    EXPECT_THAT(mistakes, testing::Each(testing::Not(testing::HasSubstr("Sound label"))));
}

}  // namespace
}  // namespace Vorlune::Common
