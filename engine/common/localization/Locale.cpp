/*
 * Finds the table file of a language and reads its text line by line. One reader splits the lines
 * for both the table and the two content checks, so they agree on what counts as a key and where a
 * text ends.
 */
#include "engine/common/localization/Locale.h"

#include <algorithm>
#include <set>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Vorlune::Common {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Cuts off the start of `text` up to one of the `ends`, and drops that.
std::string_view TakeUntil(std::string_view& text, std::string_view ends) {
    std::string_view taken = text.substr(0, text.find_first_of(ends));
    // Without an end the whole rest is taken, and the minimum keeps the cut within it. "a;b" gives
    // "a" and leaves "b".
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// Calls `read(key, text, rest)` for each line of the form `key;text[;rest]`.
template <class Read>
void ReadDefinitions(std::string_view text, Read read) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    while (!text.empty()) {
        // A "\r\n" pair yields an empty line in between, which is skipped below for want of a
        // semicolon.
        std::string_view line = TakeUntil(text, "\r\n");
        if (line.starts_with(';') || line.find(';') == std::string_view::npos) {
            continue;
        }
        const std::string_view key = TakeUntil(line, ";");
        const std::string_view definition = TakeUntil(line, ";");
        // For "k;Hi; you" the key is "k", the text "Hi" and the rest " you".
        read(key, definition, line);
    }
}

}  // namespace

std::filesystem::path TableFileOf(SystemLanguage language) {
    bool translated = std::ranges::count(TranslatedLanguages, language) > 0;
    // An untranslated language gets the very path of English, by which ReadTable sees that no
    // fallback is needed.
    return fmt::format("{}/{}/locale.csv", LocalizationPath, NameOf(translated ? language : SystemLanguage::English));
}

StringTable ParseStringTable(std::string_view text) {
    StringTable strings;
    std::string duplicates;
    ReadDefinitions(text, [&](std::string_view key, std::string_view definition, std::string_view) {
        if (!strings.try_emplace(std::string(key), definition).second) {
            duplicates += std::string(key) + "; ";
        }
    });
    if (!duplicates.empty()) {
        Log::Error("Duplicates found: {}", duplicates);
    }
    return strings;
}

std::vector<std::string> KeysOfCutTexts(std::string_view text) {
    std::vector<std::string> keys;
    ReadDefinitions(text, [&](std::string_view key, std::string_view, std::string_view rest) {
        // Trailing separators and blanks are no lost text: "k;a;;" passes, "k;a;b" is reported.
        if (rest.find_first_not_of(" \t;") != std::string_view::npos) {
            keys.emplace_back(key);
        }
    });
    return keys;
}

std::vector<std::string> KeysDefinedTwice(std::string_view text) {
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> twice;
    ReadDefinitions(text, [&](std::string_view key, std::string_view, std::string_view) {
        // The key is entered in the set first, whatever the second test says.
        if (!seen.emplace(key).second && std::ranges::find(twice, key) == twice.end()) {
            twice.emplace_back(key);
        }
    });
    return twice;
}

}  // namespace Vorlune::Common
