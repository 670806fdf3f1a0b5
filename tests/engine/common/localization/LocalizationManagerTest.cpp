/*
 * Checks how text tables are parsed, how a language is chosen and loaded, and what stands in for
 * texts that are absent. A request takes effect some frames later, so tests run frames before they
 * look. Texts fall back to English and then to the key itself, while pictures are not borrowed
 * from a language requested earlier. The last test runs the content check over tables with planted
 * mistakes.
 */
#include <gmock/gmock.h>

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Common {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Manager = LocalizationManager;

// A file inside a folder called locale.csv puts a folder where the Polish table should be, so that
// table exists by name but cannot be read.
TestApp::Options WithTables(PlatformKind platform = PlatformKind::Linux) {
    return {.files = {{"Localization/English/locale.csv", "yes;Yes\neyes;Eyes"},
                      {"Localization/French/locale.csv", "yes;Oui"},
                      {"Localization/Polish/locale.csv/a folder in its place", ""}},
            .platform = platform};
}

TEST(StringTable, FollowsItsGrammar) {
    TestApp app;
    // The byte order mark is skipped, and \r\n, \r and \n each end a line. A second semicolon ends
    // the text, so "dropped" is lost. Lines without a key or without a semicolon are left out,
    // spaces and quotes are kept, and an empty text is a valid entry. The first "a" wins, and each
    // repeat is named in the log.
    StringTable table = ParseStringTable(
        "\xEF\xBB\xBF"
        "a;1;dropped\r\n;no key\rno text\n\n b ; \"2\"\nempty;\na;3\na;4");
    EXPECT_EQ(table, (StringTable{{"a", "1"}, {" b ", " \"2\""}, {"empty", ""}}));
    EXPECT_THAT(app.LogLines(), Contains("Duplicates found: a; a; "));
}

TEST(LocalizationManager, StartsWithTheDevicesLanguageAndTellsBeforeAndAfterTheChange) {
    TestApp app(WithTables());
    app.screen.language = "fr";
    std::vector<std::string> seen;
    EventRecorder<LocalizationEvent> before([&](const LocalizationEvent& event) {
        if (event.EventSubtype() == LocalizationEventType::StringsLoaded) {
            seen.push_back(Manager::GetString("yes"));
        }
    });
    // Two moments are recorded: at StringsLoaded the new texts are not in use yet, so the key
    // comes back, and by OnUpdateLocale they are.
    Manager::OnUpdateLocale().Add(&before, [&] { seen.push_back(Manager::GetString("yes")); });
    Manager::Instance();
    EXPECT_FALSE(Manager::IsInited());
    app.Frames(1);
    EXPECT_THAT(seen, ElementsAre("yes", "Oui"));
    EXPECT_EQ(Manager::GetString("ears"), "ears");
    // The editor's lookup answers an unknown key with an empty string, where the game's gives back
    // the key.
    EXPECT_EQ(Manager::GetStringInEditor("ears"), "");
}

TEST(LocalizationManager, TheLanguageRequestedLastHoldsWithItsOwnPictures) {
    TestApp app(WithTables());
    Manager::LoadLocale(SystemLanguage::Dutch);
    // This comes before any frame has run, so the Dutch request is still open; neither its English
    // fallback nor its pictures may show up later.
    Manager::LoadLocale(SystemLanguage::French);
    app.Frames(10);
    EXPECT_EQ(Manager::GetString("yes"), "Oui");
    EXPECT_FALSE(Manager::GetImage("tulip.png"));
}

TEST(LocalizationManager, ALanguageWithoutATableHasEnglishTextsAndItsOwnPictures) {
    for (PlatformKind platform : {PlatformKind::Linux, PlatformKind::Android}) {
        TestApp app(WithTables(platform));
        Manager::LoadLocale(SystemLanguage::Dutch);
        app.Frames(10);
        // The argument filters keys by a part of their name: "eyes" contains "yes".
        EXPECT_THAT(Manager::GetKeysList("yes"), ElementsAre("eyes", "yes"));
        EXPECT_EQ(Preferences::GetString("Languege"), "Dutch");
        EXPECT_EQ(Manager::GetImage("CE.png")->Pivot(), Vec2(0, 0));
        EXPECT_EQ(Manager::GetImagesList("").size(), platform == PlatformKind::Linux ? 2 : 1);

        Manager::Instance()->StartRoutine(Manager::LoadImagesInEditor({"more/tulip.png"}));
        app.Frames(2);
        // The picture was loaded from "more/tulip.png" but is looked up by its file name alone.
        EXPECT_TRUE(Manager::GetImageInEditor("tulip.png"));
    }
}

TEST(LocalizationManager, ATableThatCannotBeReadOrLacksTextsIsNamedInTheLogAndEnglishFillsIn) {
    for (PlatformKind platform : {PlatformKind::Linux, PlatformKind::Android}) {
        TestApp app(WithTables(platform));
        Manager::LoadLocale(SystemLanguage::Polish);
        app.Frames(1);
        EXPECT_EQ(Manager::GetString("yes"), "Yes");
        EXPECT_THAT(app.LogLines(), Contains(testing::HasSubstr("Localization/Polish/locale.csv cannot be read")));
        Manager::LoadLocale(SystemLanguage::French);
        app.Frames(1);
        EXPECT_EQ(Manager::GetString("yes"), "Oui");
        EXPECT_EQ(Manager::GetString("eyes"), "Eyes");
        // French has "yes" but not "eyes", so one text is counted as lacking and English supplies
        // it.
        EXPECT_THAT(app.LogLines(),
                    Contains(testing::HasSubstr("Localization/French/locale.csv lacks the texts of 1")));
    }

    // Without any table the game goes on, and shows the keys.
    TestApp app(TestApp::Options{.files = {{"Localization/English/locale.csv/a folder in its place", ""}}});
    Manager::Instance();
    app.Frames(1);
    // Initialisation has to finish even so, or whatever waits for it would never go on.
    EXPECT_TRUE(Manager::IsInited());
    EXPECT_EQ(Manager::GetString("yes"), "yes");
    EXPECT_EQ(app.TakeFaults().size(), 1);
}

TEST(StringTable, TheContentCheckFindsAKeyThatOneLanguageLacksATextThatASemicolonCutsAndAKeyGivenTwice) {
    TestApp::ContentFiles files;
    for (SystemLanguage language : TranslatedLanguages) {
        // Czech lacks "rare", French has more text after the semicolon that ends "soon", and
        // German gives "rare" three times but is reported once. The rest are correct: a closing
        // semicolon with nothing after it is no mistake, nor is the empty text of "yes".
        files[TableFileOf(language)] = language == SystemLanguage::Czech    ? "yes;\nsoon;a;"
                                       : language == SystemLanguage::French ? "yes;\nrare;\nsoon;a; b;"
                                       : language == SystemLanguage::German ? "yes;\nrare;\nsoon;a;\nrare;b;\nrare;c;"
                                                                            : "yes;\nrare;\nsoon;a;";
    }
    files["Localization/rules.yaml"] = "";  // none of the house rules of the game's own tables
    TestApp app(TestApp::Options{files});
    std::vector<std::string> mistakes = CheckContent(ContentLibrary::Get()).mistakes;
    // The check covers all content, so mistakes from elsewhere are put aside.
    std::erase_if(mistakes, [](const std::string& mistake) { return !mistake.starts_with("Localization/"); });
    EXPECT_THAT(mistakes,
                UnorderedElementsAre("Localization/French/locale.csv: the text 'soon' holds a semicolon, which ends it",
                                     "Localization/Czech/locale.csv: there is no text 'rare'",
                                     "Localization/German/locale.csv: the text 'rare' is given twice, and only the "
                                     "first counts"));
}

}  // namespace
}  // namespace Vorlune::Common
