/*
 * Checks the texts of the translated languages against rules read from a YAML file, and adds a
 * line to `mistakes` for each breach. `CheckRules` drives it: it parses the rules, loads the
 * tables that exist, gives each one to `CheckLanguage`, and last looks for rules that match
 * nothing. For lengths, wording and spacing a text is first reduced to what a player sees, and the
 * word rules then work on the words cut from that. The English table is the reference for
 * placeholders and for whether a key pattern is in use.
 */
#include <algorithm>
#include <optional>
#include <regex>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/common/localization/Locale.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EnumNames.h"
#include "platform/storage/Files.h"
#include "platform/text/Utf8.h"

namespace Vorlune::Common {
namespace {

// The house rules of the string tables, which docs/texts.md explains.
constexpr std::string_view RulesFile = "Localization/rules.yaml";

constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t NarrowNoBreakSpace = 0x202F;

using Patterns = std::vector<std::string>;

/// "task_*" stands for every key that begins so; anything else for that key alone.
bool Matches(std::string_view key, std::string_view pattern) {
    // The star is cut off before comparing, so "task_*" takes "task_build" and also a bare
    // "task_", and "*" alone takes every key.
    return pattern.ends_with('*') ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern;
}

// An empty list matches no key, so an address without `except` excuses no text.
bool MatchesAny(std::string_view key, const Patterns& patterns) {
    return std::ranges::any_of(patterns, [key](const std::string& pattern) { return Matches(key, pattern); });
}

/// Fails on any key of the map that is not one of `known`, so that a misspelt rule is not silently ignored.
void OnlyKeys(const Node& map, std::initializer_list<std::string_view> known) {
    if (!map.IsMap()) {
        map.Expected("a map");
    }
    for (const Node::Entry& entry : map.Entries()) {
        if (std::ranges::find(known, entry.key->Text()) == known.end()) {
            entry.key->Fail(fmt::format("there is no rule '{}'", entry.key->Text()));
        }
    }
}

/// A scalar or a list of them; none when the key is absent.
std::vector<std::string> Texts(const Node& map, std::string_view key) {
    std::vector<std::string> texts;
    if (NodePtr node = map.Find(key)) {
        if (node->IsScalar()) {
            texts.push_back(node->Text());
        } else {
            for (const NodePtr& item : node->Items()) {
                texts.push_back(item->Text());
            }
        }
    }
    return texts;
}

// Digits count as letters, so "2nd" is one word. The ranges cover plain and accented Latin,
// without the signs × and ÷ that lie among them, and Cyrillic. An apostrophe or a hyphen is no
// letter: "don't" gives "don" and "t".
bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= U'0' && code <= U'9') ||
           (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7) || (code >= 0x400 && code <= 0x4FF);
}

std::u32string Lower(std::u32string text) {
    std::ranges::transform(text, text.begin(), Platform::LowerCase);
    return text;
}

/// What a player reads: without markup tags, and with a line break for each "\n".
std::u32string Visible(std::string_view text) {
    std::u32string visible;
    std::u32string all = Platform::DecodeUtf8(text);
    for (size_t i = 0; i < all.size(); ++i) {
        // A "<" with no ">" after it is plain text and stays, as in "a < b". Otherwise `i` is put
        // on the ">" and the loop's own step moves past it, so "<b>Go</b>" becomes "Go".
        if (all[i] == U'<' && all.find(U'>', i) != std::u32string::npos) {
            i = all.find(U'>', i);
        } else if (all[i] == U'\\' && i + 1 < all.size() && all[i + 1] == U'n') {
            visible += U'\n';
            ++i;
        } else {
            visible += all[i];
        }
    }
    return visible;
}

struct Word {
    std::u32string letters;
    bool startsSentence = false;  // first of the text, or after . ! ? : or a line break
};

// Splits at everything that is not a letter. `sentence` stays set from a closing mark until the
// next word uses it up, whatever spaces or quotes lie between: in "Stop. Go on" the words "Stop"
// and "Go" start a sentence and "on" does not.
std::vector<Word> WordsOf(const std::u32string& visible) {
    std::vector<Word> words;
    bool sentence = true;
    for (size_t i = 0; i < visible.size();) {
        if (!IsLetter(visible[i])) {
            sentence |= std::u32string_view(U".!?:\n").find(visible[i]) != std::u32string_view::npos;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < visible.size() && IsLetter(visible[end])) {
            ++end;
        }
        words.push_back({visible.substr(i, end - i), sentence});
        sentence = false;
        i = end;
    }
    return words;
}

// Counts code points, not bytes. For "ab\ncde" the lines end at 2 and 6, giving lengths 2 and 3,
// so the result is 3. The last line has no break after it, so the failed search is capped at the
// size; `begin` then passes the size and ends the loop. An empty text gives 0.
size_t LongestLine(const std::u32string& visible) {
    size_t longest = 0;
    for (size_t begin = 0; begin <= visible.size();) {
        size_t end = std::min(visible.find(U'\n', begin), visible.size());
        longest = std::max(longest, end - begin);
        begin = end + 1;
    }
    return longest;
}

/// Placeholders ("%PATH%", "{0}"), pictures and links: what a translation must carry over from the English text
/// unchanged.
std::multiset<std::string> Tokens(const std::string& text) {
    // A multiset ignores order but keeps number: a translation may turn "{0} of {1}" into "{1}:
    // {0}", yet using "{0}" twice where English has it once is a difference.
    static const std::regex token(R"(%[A-Z_]+%|\{[0-9]+\}|<sprite="[^"]*">|<link="[^"]*">)");
    std::multiset<std::string> tokens;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        tokens.insert(it->str());
    }
    return tokens;
}

// The whole text must be words joined by underscores, with at least one underscore: "task_build_2"
// looks like a key, while "Build" and "task_build now" do not.
bool LooksLikeKey(const std::string& text) {
    static const std::regex key(R"([A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+)");
    return std::regex_match(text, key);
}

/// A word of the table that must not be used, such as a second name of a thing that has one. "дров*" stands for
/// every word that begins so; several words stand for them in a row.
struct Phrase {
    std::vector<std::u32string> words;  // in small letters
    bool open = false;                  // the last word may go on

    explicit Phrase(const std::string& written) {
        std::string text = written;
        if (text.ends_with('*')) {
            open = true;
            text.pop_back();
        }
        // The same splitting as for the texts, so that both sides compare word by word. A phrase
        // written with no letters at all ends up without words, and `At` then never matches.
        for (Word& word : WordsOf(Lower(Platform::DecodeUtf8(text)))) {
            words.push_back(std::move(word.letters));
        }
    }

    // Whether the phrase stands in `text` from word `start` on. The words must already be in small
    // letters, as the phrase's are. The size test also keeps the loop inside the text when the
    // phrase is longer than what is left.
    bool At(const std::vector<std::u32string>& text, size_t start) const {
        if (words.empty() || start + words.size() > text.size()) {
            return false;
        }
        for (size_t i = 0; i < words.size(); ++i) {
            const bool last = i + 1 == words.size();
            // Only the last word of an open phrase is compared by its beginning. "fire wood*" thus
            // finds "fire woods" but not "fires wood".
            if (last && open ? !text[start + i].starts_with(words[i]) : text[start + i] != words[i]) {
                return false;
            }
        }
        return true;
    }
};

/// How the player is spoken to in one language: the words and endings of the other address, wherever the key is
/// not one of those that speak to several people.
struct Address {
    std::vector<Phrase> words;
    std::vector<std::u32string> midSentenceWords;  // as written, and only where no sentence begins: "Sie", "Ihnen"
    std::vector<std::u32string> endings;
    std::set<std::u32string> allowed;  // words that only look so
    Patterns except;

    explicit Address(const Node& node) {
        OnlyKeys(node, {"words", "midSentence", "endings", "allowed", "except"});
        for (const std::string& word : Texts(node, "words")) {
            words.emplace_back(word);
        }
        for (const std::string& word : Texts(node, "midSentence")) {
            // Unlike the other lists this one keeps its capitals, since the capital is what tells
            // "Sie" from "sie" in the middle of a sentence.
            midSentenceWords.push_back(Platform::DecodeUtf8(word));
        }
        for (const std::string& ending : Texts(node, "endings")) {
            endings.push_back(Lower(Platform::DecodeUtf8(ending)));
        }
        for (const std::string& word : Texts(node, "allowed")) {
            allowed.insert(Lower(Platform::DecodeUtf8(word)));
        }
        except = Texts(node, "except");
    }

    /// The first word that speaks to the player otherwise, if any.
    std::optional<std::u32string> Breach(const std::vector<Word>& text) const {
        std::vector<std::u32string> lower;
        for (const Word& word : text) {
            lower.push_back(Lower(word.letters));
        }
        // The earliest word in the text decides, not the order of the rules. It is returned as
        // written, for the message; for a phrase of several words that is its first one.
        for (size_t i = 0; i < text.size(); ++i) {
            for (const Phrase& phrase : words) {
                if (phrase.At(lower, i)) {
                    return text[i].letters;
                }
            }
            // At the start of a sentence the capital says nothing about the address, so the word
            // is passed over there.
            if (!text[i].startsSentence && std::ranges::count(midSentenceWords, text[i].letters) > 0) {
                return text[i].letters;
            }
            for (const std::u32string& ending : endings) {
                // The word must be at least two letters longer than the ending: with an ending of
                // two letters, one of three letters is passed over and one of four is tested.
                // `allowed` excuses a word from this test only, not from the two above.
                if (lower[i].size() > ending.size() + 1 && lower[i].ends_with(ending) && !allowed.contains(lower[i])) {
                    return text[i].letters;
                }
            }
        }
        return std::nullopt;
    }
};

/// Task labels name what is done, in one grammatical form: its word at one end of the label has one of the endings.
struct VerbForm {
    Patterns keys;
    bool last = false;
    std::vector<std::u32string> endings;

    explicit VerbForm(const Node& node) {
        OnlyKeys(node, {"keys", "word", "endings"});
        keys = Texts(node, "keys");
        // Without `word` the first word of the label is the one tested.
        if (NodePtr word = node.Find("word")) {
            if (word->Text() != "first" && word->Text() != "last") {
                word->Expected("first or last");
            }
            last = word->Text() == "last";
        }
        for (const std::string& ending : Texts(node, "endings")) {
            endings.push_back(Lower(Platform::DecodeUtf8(ending)));
        }
    }

    // A label without any word never fits, which also keeps `front` and `back` from being called
    // on an empty list.
    bool Fits(const std::vector<Word>& text) const {
        if (text.empty()) {
            return false;
        }
        const std::u32string word = Lower(last ? text.back().letters : text.front().letters);
        return std::ranges::any_of(endings, [&word](const std::u32string& ending) { return word.ends_with(ending); });
    }
};

// What a language leaves out is not checked: an absent `address` or `verbs` skips its test, and an
// empty `spaceBefore` has no mark to find.
struct LanguageRules {
    std::vector<std::pair<Phrase, std::string>> shunned;  // with the word as written in the rules
    std::optional<Address> address;
    std::optional<VerbForm> verbs;
    std::u32string spaceBefore;  // marks that take a no-break space before them
};

struct Rules {
    std::vector<std::pair<Patterns, size_t>> lengths;
    std::vector<Patterns> distinct;
    std::map<std::string, LanguageRules, std::less<>> languages;
};

Rules ReadRules(const Node& root) {
    Rules rules;
    // An empty rules file is valid and gives no rules.
    if (root.IsNothing()) {
        return rules;
    }
    OnlyKeys(root, {"lengths", "distinct", "languages"});
    if (NodePtr lengths = root.Find("lengths")) {
        for (const NodePtr& limit : lengths->Items()) {
            OnlyKeys(*limit, {"keys", "most"});
            NodePtr most = limit->Find("most");
            if (!most) {
                limit->Fail("a length needs `most`");
            }
            rules.lengths.emplace_back(Texts(*limit, "keys"), most->Int());
        }
    }
    if (NodePtr distinct = root.Find("distinct")) {
        for (const NodePtr& group : distinct->Items()) {
            Patterns keys;
            for (const NodePtr& key : group->Items()) {
                keys.push_back(key->Text());
            }
            rules.distinct.push_back(std::move(keys));
        }
    }
    if (NodePtr languages = root.Find("languages")) {
        if (!languages->IsMap()) {
            languages->Expected("a map of languages");
        }
        for (const Node::Entry& entry : languages->Entries()) {
            LanguageRules& language = rules.languages[entry.key->Text()];
            OnlyKeys(*entry.value, {"shunned", "address", "verbs", "spaceBefore"});
            for (const std::string& word : Texts(*entry.value, "shunned")) {
                language.shunned.emplace_back(Phrase(word), word);
            }
            if (NodePtr address = entry.value->Find("address")) {
                language.address.emplace(*address);
            }
            if (NodePtr verbs = entry.value->Find("verbs")) {
                language.verbs.emplace(*verbs);
            }
            if (NodePtr marks = entry.value->Find("spaceBefore")) {
                // Each character is a mark of its own, so "?!:" sets the rule for three marks.
                language.spaceBefore = Platform::DecodeUtf8(marks->Text());
            }
        }
    }
    return rules;
}

/// The first mark of `marks` that does not have a no-break space before it; a run such as "?!" takes one space.
std::optional<char32_t> MarkWithoutSpace(const std::u32string& visible, const std::u32string& marks) {
    for (size_t i = 0; i < visible.size(); ++i) {
        if (marks.find(visible[i]) == std::u32string::npos) {
            continue;
        }
        // A mark at the very start of the text has nothing before it. The line break stands in for
        // that, so such a mark counts as one without its space.
        const char32_t before = i > 0 ? visible[i - 1] : U'\n';
        auto digit = [](char32_t code) { return code >= U'0' && code <= U'9'; };
        // Leaves times and ratios alone: with ":" among the marks, "10:30" needs no space, but
        // "Time: 30" does, because "e" is no digit.
        const bool betweenDigits = i + 1 < visible.size() && digit(before) && digit(visible[i + 1]);
        if (before != NoBreakSpace && before != NarrowNoBreakSpace && marks.find(before) == std::u32string::npos &&
            !betweenDigits) {
            return visible[i];
        }
    }
    return std::nullopt;
}

void CheckLanguage(const std::string& file, const StringTable& table, const StringTable& english, const Rules& rules,
                   const LanguageRules* language, std::vector<std::string>& mistakes) {
    auto mistake = [&](std::string_view key, std::string_view what) {
        mistakes.push_back(fmt::format("{}: the text '{}' {}", file, key, what));
    };
    for (const auto& [key, text] : table) {
        const auto original = english.find(key);
        // A key with an underscore shows by its form, in the English table too. One such as "Play"
        // may rightly be its own text, so a text equal to its key counts only in another table,
        // and only where English has something else. The addresses are compared to recognise the
        // English table, so `english` must be the very object that is passed as `table`.
        if (LooksLikeKey(text) ||
            (text == key && original != english.end() && original->second != key && &table != &english)) {
            mistake(key, "is a key, not a text");
        }
        // A key that English lacks has nothing to be compared with and is passed over here.
        if (original != english.end() && Tokens(text) != Tokens(original->second)) {
            mistake(key, "has other placeholders, pictures or links than the English one");
        }
        const std::u32string visible = Visible(text);
        for (const auto& [keys, most] : rules.lengths) {
            // The limit holds for each line, not for the whole text: "Build\na house" has lines of
            // 5 and 7 letters and passes a limit of 7.
            if (MatchesAny(key, keys) && LongestLine(visible) > most) {
                mistake(key,
                        fmt::format("is {} letters long, and such a text may have {}", LongestLine(visible), most));
            }
        }
        // The tests above hold for every language, those below only for one that has its own entry
        // in the rules. The groups after this loop are compared in either case.
        if (!language) {
            continue;
        }
        const std::vector<Word> words = WordsOf(visible);
        // Runs parallel to `words`: a match at `i` in small letters is reported with the spelling
        // of `words[i]`.
        std::vector<std::u32string> lower;
        for (const Word& word : words) {
            lower.push_back(Lower(word.letters));
        }
        for (const auto& [phrase, written] : language->shunned) {
            for (size_t i = 0; i < lower.size(); ++i) {
                if (phrase.At(lower, i)) {
                    mistake(key, fmt::format("says '{}', which the glossary does not use",
                                             Platform::EncodeUtf8(words[i].letters)));
                    // One report for each phrase and text is enough, however often the phrase
                    // occurs; other phrases are still looked for.
                    break;
                }
            }
        }
        if (language->address && !MatchesAny(key, language->address->except)) {
            if (auto word = language->address->Breach(words)) {
                mistake(key, fmt::format("speaks to the player otherwise ('{}')", Platform::EncodeUtf8(*word)));
            }
        }
        if (language->verbs && MatchesAny(key, language->verbs->keys) && !language->verbs->Fits(words)) {
            mistake(key, "is no task label of the form that the others have");
        }
        if (auto mark = MarkWithoutSpace(visible, language->spaceBefore)) {
            mistake(key,
                    fmt::format("has no no-break space before '{}'", Platform::EncodeUtf8(std::u32string(1, *mark))));
        }
    }
    for (const Patterns& group : rules.distinct) {
        std::map<std::u32string, std::string> labels;
        for (const auto& [key, text] : table) {
            if (!MatchesAny(key, group)) {
                continue;
            }
            // The first key with a given text stays in the map, and later ones are reported
            // against it: if three labels read "Open", "open" and "Open", the second and third
            // each name the first. The raw text is compared, so markup makes a difference.
            auto [other, fresh] = labels.try_emplace(Lower(Platform::DecodeUtf8(text)), key);
            if (!fresh) {
                mistake(key, fmt::format("reads as '{}' does, and the two must differ", other->second));
            }
        }
    }
}

/// Holds the string tables to the rules of `RulesFile`, where that file exists.
void CheckRules(ContentLibrary& library, Symbols&, std::vector<std::string>& mistakes) {
    auto rulesFile = library.FindFile(RulesFile);
    if (!rulesFile) {
        return;
    }
    Rules rules;
    try {
        rules = ReadRules(*Node::Parse(Files::Read(*rulesFile), std::string(RulesFile)));
    } catch (const ContentError& error) {
        // Tables are not checked against rules that were read only in part; the errors in the
        // rules file are reported alone.
        std::ranges::copy(error.Mistakes(), std::back_inserter(mistakes));
        return;
    }

    std::map<SystemLanguage, StringTable> tables;
    for (SystemLanguage language : TranslatedLanguages) {
        if (auto file = library.FindFile(TableFileOf(language))) {
            tables[language] = ParseStringTable(Files::Read(*file));
        }
    }
    // Adds an empty table if the English file was not found, so that the lookups below find
    // nothing instead of failing. A `std::map` does not move its elements, so the reference is the
    // same object that the loop passes as the English `table`.
    const StringTable& english = tables[SystemLanguage::English];
    for (const auto& [language, table] : tables) {
        auto own = rules.languages.find(NameOf(language));
        CheckLanguage(TableFileOf(language).string(), table, english, rules,
                      own == rules.languages.end() ? nullptr : &own->second, mistakes);
    }

    // A rule that no key answers to checks nothing, and is most likely misspelt.
    auto anyKey = [&english](const Patterns& keys) {
        // Only English keys are asked, so a pattern that fits a key of another table alone is
        // reported too.
        return std::ranges::any_of(english, [&keys](const auto& entry) { return MatchesAny(entry.first, keys); });
    };
    for (const auto& [keys, most] : rules.lengths) {
        if (!anyKey(keys)) {
            mistakes.push_back(
                fmt::format("{}: no text has a key of the length rule {}", RulesFile, fmt::join(keys, ", ")));
        }
    }
    for (const Patterns& group : rules.distinct) {
        if (!anyKey(group)) {
            mistakes.push_back(fmt::format("{}: no text has a key of the group {}", RulesFile, fmt::join(group, ", ")));
        }
    }
    // The loop over the tables looks rules up by language name, so an entry with an unknown name
    // would otherwise go unnoticed.
    for (const auto& [name, language] : rules.languages) {
        if (std::ranges::none_of(TranslatedLanguages, [&name](SystemLanguage each) { return NameOf(each) == name; })) {
            mistakes.push_back(fmt::format("{}: there is no table for the language '{}'", RulesFile, name));
        }
    }
}

const ContentCheckStep rulesStep(CheckRules);

}  // namespace
}  // namespace Vorlune::Common
