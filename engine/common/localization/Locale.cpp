#include "engine/common/localization/Locale.h"

#include <algorithm>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Vorlune::Common {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Cuts off the start of `text` up to one of the `ends`, and drops that.
std::string_view TakeUntil(std::string_view& text, std::string_view ends) {
    std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

std::filesystem::path TableFileOf(SystemLanguage language) {
    bool translated = std::ranges::count(TranslatedLanguages, language) > 0;
    return fmt::format("{}/{}/locale.csv", LocalizationPath, NameOf(translated ? language : SystemLanguage::English));
}

StringTable ParseStringTable(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    StringTable strings;
    std::string duplicates;
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, "\r\n");
        if (line.starts_with(';') || line.find(';') == std::string_view::npos) {
            continue;
        }
        std::string key(TakeUntil(line, ";"));
        if (!strings.try_emplace(key, TakeUntil(line, ";")).second) {
            duplicates += key + "; ";
        }
    }
    if (!duplicates.empty()) {
        Log::Error("Duplicates found: {}", duplicates);
    }
    return strings;
}

}  // namespace Vorlune::Common
