#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

struct TextStyle {
    float size = 28;  // of an em
    bool bold = false;
    std::optional<Color> color;  // none: that of the whole text
};

/// A text whose tags have been read: the characters that show, each with its look.
struct StyledText {
    struct Character {
        char32_t code = 0;
        TextStyle style;
        int sprite = -1;  // in `sprites`, for a picture that stands in the line
        int link = -1;    // in `links`
    };

    std::vector<Character> characters;
    std::vector<std::string> sprites;  // names
    std::vector<std::string> links;    // identifiers
};

/// Reads <color=#RRGGBB>, <size=N>, <b>, <link="id"> and <sprite="name">. Each kind of tag nests by itself, so tags
/// may cross or stay open. What is not a well-formed tag shows as it is written.
StyledText ParseMarkup(std::string_view markup, const TextStyle& base);

/// The text as it is written, tags and all.
StyledText PlainText(std::string_view text, const TextStyle& style);

}  // namespace Platform
