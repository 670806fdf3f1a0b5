/*
 * Splits a text with tags into the characters that show, each with the style and link in force at
 * its place. The reader walks over the text once: a tag it understands changes the stack of its
 * kind or adds a picture, and the rest is decoded and takes its look from the tops of the stacks.
 * Links and pictures are held as indexes into lists of names.
 */
#include "platform/text/Markup.h"

#include <charconv>

#include "platform/text/Utf8.h"

namespace Platform {
namespace {

constexpr char32_t PicturePlaceholder = 0xFFFC;
constexpr float LargestSize = 500;

/// The values that open tags of one kind have set, over the one that holds outside them.
template <class T>
class Nesting {
public:
    explicit Nesting(T outside) : _values{outside} {}

    T Current() const { return _values.back(); }
    void Open(T value) { _values.push_back(value); }
    // The outside value is never removed, so `Current` has one to give and a surplus closing tag
    // does nothing.
    void Close() {
        if (_values.size() > 1) {
            _values.pop_back();
        }
    }

private:
    std::vector<T> _values;
};

/// What follows the equals sign, without its quotes or any further attributes.
std::string_view FirstValue(std::string_view attributes) {
    if (attributes.starts_with('"')) {
        const size_t end = attributes.find('"', 1);
        // A quote left open gives an empty value, which a link, a sprite or a size refuses.
        return end == std::string_view::npos ? std::string_view() : attributes.substr(1, end - 1);
    }
    return attributes.substr(0, attributes.find(' '));
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    const char* end = value.data() + value.size();
    // The whole value must be a number: "40px" stops short of the end. An empty or overflowing one
    // leaves the size at 0 and fails as well.
    if (std::from_chars(value.data(), end, size).ptr == end && size > 0 && size <= LargestSize) {
        return size;
    }
    return std::nullopt;
}

class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& base) : _size(base.size), _bold(base.bold), _color(base.color) {}

    StyledText Read(std::string_view markup) {
        while (!markup.empty()) {
            // The search starts at 1, so each round takes at least one character, even a lone
            // bracket. In "<x>y" the tag is refused, "<x" shows, and the next round begins at ">".
            // Brackets are single bytes in UTF-8, so no character is cut in two.
            const size_t next = std::min(markup.find_first_of("<>", 1), markup.size());
            if (markup.starts_with('<') && markup.substr(next).starts_with('>') && Obey(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
                continue;
            }
            for (char32_t code : DecodeUtf8(markup.substr(0, next))) {
                Append(code);
            }
            markup.remove_prefix(next);
        }
        return std::move(_text);
    }

private:
    bool Obey(std::string_view tag) {
        if (tag == "b") {
            _bold.Open(true);
        } else if (tag == "/b") {
            _bold.Close();
        } else if (tag == "/color") {
            _color.Close();
        } else if (tag == "/size") {
            _size.Close();
        } else if (tag == "/link") {
            _link.Close();
        } else {
            const size_t equals = tag.find('=');
            return equals != std::string_view::npos && Obey(tag.substr(0, equals), FirstValue(tag.substr(equals + 1)));
        }
        return true;
    }

    // Returns false with nothing changed, so that `Read` can show the tag as text.
    bool Obey(std::string_view name, std::string_view value) {
        if (const auto color = Color::FromHex(value); color && name == "color") {
            _color.Open(color);
        } else if (const auto size = ReadSize(value); size && name == "size") {
            _size.Open(*size);
        } else if (name == "link" && !value.empty()) {
            // The index is taken before the name is added, so the first link is 0.
            _link.Open(static_cast<int>(_text.links.size()));
            _text.links.emplace_back(value);
        } else if (name == "sprite" && !value.empty()) {
            Append(PicturePlaceholder, static_cast<int>(_text.sprites.size()));
            _text.sprites.emplace_back(value);
        } else {
            return false;
        }
        return true;
    }

    void Append(char32_t code, int sprite = -1) {
        _text.characters.push_back(
            {code, {_size.Current(), _bold.Current(), _color.Current()}, sprite, _link.Current()});
    }

    StyledText _text;
    Nesting<float> _size;
    Nesting<bool> _bold;
    Nesting<std::optional<Color>> _color;
    Nesting<int> _link{-1};
};

}  // namespace

StyledText ParseMarkup(std::string_view markup, const TextStyle& base) {
    return MarkupReader(base).Read(markup);
}

StyledText PlainText(std::string_view text, const TextStyle& style) {
    StyledText styled;
    for (char32_t code : DecodeUtf8(text)) {
        styled.characters.push_back({code, style});
    }
    return styled;
}

}  // namespace Platform
