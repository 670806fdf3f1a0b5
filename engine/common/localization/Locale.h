#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Namespaces.h"
#include "platform/core/SystemLanguage.h"
#include "platform/render/Sprite.h"

namespace Vorlune::Common {

inline constexpr std::string_view LocalizationPath = "Localization";

// Kinds of name for the content check: `schema.Field("titleKey", ...).Names(LocalizationKey)`.
inline constexpr std::string_view LocalizationKey = "text";
inline constexpr std::string_view LocalizationImageName = "localised picture";

inline constexpr SystemLanguage TranslatedLanguages[] = {SystemLanguage::English, SystemLanguage::Czech,
                                                         SystemLanguage::French,  SystemLanguage::German,
                                                         SystemLanguage::Polish,  SystemLanguage::Russian};

/// Below the content's root. A language without a table of its own has the English one.
std::filesystem::path TableFileOf(SystemLanguage language);

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of the form `key;text`. A text ends at the next semicolon; nothing is trimmed or quoted, and other lines
/// are skipped. Of two definitions of a key the first holds, and the key is logged.
StringTable ParseStringTable(std::string_view text);

/// The keys of the lines that go on after the semicolon that ends their text: a semicolon in the text cuts it short.
std::vector<std::string> KeysOfCutTexts(std::string_view text);

/// The keys that have a second definition, once each: only the first of them is read.
std::vector<std::string> KeysDefinedTwice(std::string_view text);

/// The texts and pictures of one language.
class Locale {
public:
    Locale(SystemLanguage language, StringTable strings) : Strings(std::move(strings)), _language(language) {}

    SystemLanguage Language() const { return _language; }

    StringTable Strings;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> Images;  // by file name, with the extension

private:
    SystemLanguage _language;
};

}  // namespace Vorlune::Common
