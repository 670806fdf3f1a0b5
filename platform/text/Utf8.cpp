/*
 * Converts between UTF-8 and code points, and compares texts without regard to case. The decoder
 * takes one character at a time off the front of the text and carries on after malformed bytes.
 * The comparison decodes both texts and lowers them character by character.
 */
#include "platform/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

int EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Needs a text that is not empty, and takes at least one byte, so DecodeUtf8 comes to an end. For
// E2 82 AC the length is 3 and the code grows from 2 to 0x82 to 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken: C3 41 gives a replacement and then an A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // A stray continuation byte has length 1. C0 80 yields 0, which needs one byte and not two.
    // Both become replacements.
    return length > 1 && length == EncodedLength(code) && code <= 0x10FFFF && !isSurrogate ? code : Replacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        const int length = EncodedLength(code);
        // The cast below keeps the low byte: 0xFF00 >> 2 is 0x3FC0, which leaves 0xC0, the mark of
        // a two-byte lead.
        const char32_t lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) {
            text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return text;
}

char32_t LowerCase(char32_t letter) {
    if ((letter >= U'A' && letter <= U'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7)) {
        return letter + 0x20;
    }
    // Latin Extended-A pairs its capitals and small letters, an even code before an odd one, except in two runs.
    bool oddCapitals = (letter >= 0x139 && letter <= 0x148) || (letter >= 0x179 && letter <= 0x17E);
    // 0x130, 0x138 and 0x178 are even and would otherwise turn into the next code, a different
    // letter.
    if (letter >= 0x100 && letter <= 0x17F && letter != 0x130 && letter != 0x138 && letter != 0x149 &&
        letter != 0x178 && letter != 0x17F) {
        return oddCapitals ? (letter % 2 == 1 ? letter + 1 : letter) : (letter % 2 == 0 ? letter + 1 : letter);
    }
    if (letter == 0x178) {
        return 0xFF;
    }
    if (letter >= 0x410 && letter <= 0x42F) {
        return letter + 0x20;
    }
    if (letter >= 0x400 && letter <= 0x40F) {
        return letter + 0x50;
    }
    return letter;
}

bool SameIgnoringCase(std::string_view one, std::string_view other) {
    std::u32string first = DecodeUtf8(one);
    std::u32string second = DecodeUtf8(other);
    return std::ranges::equal(first, second, {}, LowerCase, LowerCase);
}

}  // namespace Platform
