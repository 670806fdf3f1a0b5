/*
 * Finds a language by an exact, case-sensitive search of a small table; a code that is not in it,
 * such as "EN" or "en-US", gives Unknown.
 */
#include "platform/core/SystemLanguage.h"

#include <utility>

namespace Platform {

SystemLanguage LanguageOfCode(std::string_view code) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"cs", Czech},  {"nl", Dutch},  {"en", English}, {"fr", French},
        {"de", German}, {"pl", Polish}, {"ru", Russian}, {"es", Spanish},
    };
    for (auto [known, language] : codes) {
        if (known == code) {
            return language;
        }
    }
    return Unknown;
}

}  // namespace Platform
