#pragma once

#include <string_view>

namespace Platform {

/// Both the names and the numbers are kept in players' preferences.
enum class SystemLanguage {
    Unknown = 0,
    Czech = 7,
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Polish = 27,
    Russian = 30,
    Spanish = 31,
};

/// From a two-letter code such as "en".
SystemLanguage LanguageOfCode(std::string_view code);

}  // namespace Platform
