/*
 * Runs the content check on small made-up text tables and a rules file, and compares its
 * complaints about them with an exact list. TextMistakes does the work for both tests: it fills in
 * empty tables for the languages that a test leaves out, starts an app on those files and filters
 * what the check reports. The first test plants offences among near misses in three languages; the
 * second spoils the rules file itself.
 */
#include <gmock/gmock.h>

#include "engine/common/localization/Locale.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Common {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The tables of the first test are written against these rules, so the two must change together.
// 'vieux druide' shuns two words in a row, 'untier*' shuns words that begin so, and 'chez' has to
// be allowed because it has the ending 'ez'.
constexpr std::string_view Rules = R"(
    lengths:
      - {keys: [goal_*], most: 12}
    distinct:
      - [UI_restart, UI_reset]
    languages:
      French:
        spaceBefore: "!?:"
        shunned: [vivres, vieux druide]
        address: {words: [vous], endings: [ez], allowed: [chez], except: [dialog_*]}
        verbs: {keys: [task_*], word: first, endings: [er, ir, ire, dre, tre]}
      German:
        shunned: [untier*]
        address: {midSentence: [Sie]}
        verbs: {keys: [task_*], word: last, endings: [en]}
)";

/// The mistakes that the rules find, and none of the rest of the content's: the tables need not share their keys.
std::vector<std::string> TextMistakes(TestApp::ContentFiles files) {
    // A table that the test gave stays as it is; try_emplace adds an empty one only where there is
    // none. The map came by value, so the caller's is unchanged.
    for (SystemLanguage language : TranslatedLanguages) {
        files.try_emplace(TableFileOf(language).string(), "");
    }
    TestApp app(TestApp::Options{files});
    std::vector<std::string> mistakes = CheckContent(ContentLibrary::Get()).mistakes;
    std::erase_if(mistakes, [](const std::string& mistake) {
        return !mistake.starts_with("Localization/") || mistake.find(": there is no text '") != std::string::npos;
    });
    return mistakes;
}

TEST(TextRules, HoldEveryTableToItsLanguagesRules) {
    // Spaces count towards a length: 'Mend all the bridges' has 4+1+3+1+3+1+7 = 20 letters, over
    // the 12 allowed, and 'Open it' has 7.
    const std::string english =
        "goal_one;Open it\ngoal_long;Mend all the bridges\ntask_open;Open the chest\nUI_restart;Restart\n"
        "UI_reset;Start over\ncopy;Copied to %PATH%\nhint;Click <sprite=\"Wood\"> wood\nname;Quorvel\n"
        "link;Open {0}\n";
    // Among the offences stand texts that must pass: 'dialog_a' says 'Venez' but is excepted, '?!'
    // needs one space before the pair and not one inside it, and the colon in '10:30' needs none.
    // 'Vieux  Druide' is found despite its capitals and double space. 'Répare les ponts' counts as
    // 16, so letters are counted and not bytes.
    const std::string french =
        "goal_one;Ouvre-le\ngoal_long;Répare les ponts\ntask_open;Ouvre le coffre\nUI_restart;Recommencer\n"
        "UI_reset;Recommencer\ncopy;Copié dans %PATH%\nhint;Clique sur le bois\nname;Quorvel\n"
        "dialog_a;Venez, mes amis\u00a0! Allez chez vous\u00a0?!\nwalk;Allez vite chez eux\u00a0: ramasse les vivres\n"
        "shout;Hourra !\nlate;Vraiment?\ntime;À 10:30\u00a0!\nold;Le Vieux  Druide arrive\u00a0!\n";
    // 'Sie' is an offence only within a sentence: in 'beast' it follows a full stop and a colon
    // and passes, in 'formal' it follows a word and is reported. 'link' has {1} where the English
    // has {0}.
    const std::string german =
        "goal_one;Öffne es\ngoal_long;Repariere die Brücken\ntask_open;Die Truhe öffnen\nUI_restart;Neustart\n"
        "UI_reset;Neu beginnen\ncopy;Kopiert nach %PATH%\nhint;Klicke <sprite=\"Wood\"> Holz\nname;goal_one\n"
        "link;Öffne {1}\n"
        "beast;Das Untiere läuft. Sie sieht es: Sie rennt\nformal;Klicken Sie hier\n";
    // The order is free but the list is complete, so a complaint about one of the near misses
    // fails the test as surely as a missing one.
    EXPECT_THAT(
        TextMistakes({{"Localization/rules.yaml", std::string(Rules)},
                      {"Localization/English/locale.csv", english},
                      {"Localization/French/locale.csv", french},
                      {"Localization/German/locale.csv", german}}),
        UnorderedElementsAre(
            "Localization/English/locale.csv: the text 'goal_long' is 20 letters long, and such a text may have 12",
            "Localization/French/locale.csv: the text 'goal_long' is 16 letters long, and such a text may have 12",
            "Localization/German/locale.csv: the text 'goal_long' is 21 letters long, and such a text may have 12",
            "Localization/French/locale.csv: the text 'UI_restart' reads as 'UI_reset' does, and the two must differ",
            "Localization/French/locale.csv: the text 'hint' has other placeholders, pictures or links than the "
            "English "
            "one",
            "Localization/German/locale.csv: the text 'name' is a key, not a text",
            "Localization/German/locale.csv: the text 'link' has other placeholders, pictures or links than the "
            "English "
            "one",
            "Localization/French/locale.csv: the text 'task_open' is no task label of the form that the others have",
            "Localization/French/locale.csv: the text 'walk' speaks to the player otherwise ('Allez')",
            "Localization/French/locale.csv: the text 'walk' says 'vivres', which the glossary does not use",
            "Localization/French/locale.csv: the text 'old' says 'Vieux', which the glossary does not use",
            "Localization/French/locale.csv: the text 'shout' has no no-break space before '!'",
            "Localization/French/locale.csv: the text 'late' has no no-break space before '?'",
            "Localization/German/locale.csv: the text 'beast' says 'Untiere', which the glossary does not use",
            "Localization/German/locale.csv: the text 'formal' speaks to the player otherwise ('Sie')"));
}

TEST(TextRules, AMisspeltOrIdleRuleIsAMistakeOfItsOwn) {
    const TestApp::ContentFiles english = {{"Localization/English/locale.csv", "goal_one;Open it\n"}};
    TestApp::ContentFiles misspelt = english;
    // The misspelt name stands on the second line of the file, which is where the message gets its
    // ':2'.
    misspelt["Localization/rules.yaml"] = "languages:\n  French: {shuned: [vivres]}\n";
    EXPECT_THAT(TextMistakes(misspelt), UnorderedElementsAre("Localization/rules.yaml:2: there is no rule 'shuned'"));

    TestApp::ContentFiles idle = english;
    // The only text has the key 'goal_one', so neither the length rule nor the group finds
    // anything to apply to.
    idle["Localization/rules.yaml"] =
        "lengths: [{keys: [task_*], most: 5}]\ndistinct: [[UI_a, UI_b]]\nlanguages: {Klingon: {}}\n";
    EXPECT_THAT(TextMistakes(idle),
                UnorderedElementsAre("Localization/rules.yaml: no text has a key of the length rule task_*",
                                     "Localization/rules.yaml: no text has a key of the group UI_a, UI_b",
                                     "Localization/rules.yaml: there is no table for the language 'Klingon'"));

    // An empty rules file is allowed and simply asks for nothing.
    TestApp::ContentFiles none = english;
    none["Localization/rules.yaml"] = "";
    EXPECT_THAT(TextMistakes(none), IsEmpty());
}

}  // namespace
}  // namespace Vorlune::Common
