#pragma once

#include "platform/text/TextMesh.h"
#include "platform/ui/graphics/Graphic.h"

namespace Platform {

/// A label of rich text (see `ParseMarkup`). It shrinks when its box is too small for it.
class Text final : public Graphic, public BoxContent {
public:
    struct Link {
        std::string id;
        int index = 0;  // among the text's links
    };

    static void Describe(Schema<Text>& schema);

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    float FontSize() const { return _size; }
    void SetFontSize(float size);

    /// A plain text shows tags as they are written: for what the player has typed.
    bool IsPlain() const { return _plain; }
    void SetPlain(bool plain);
    void SetWrap(bool wrap);

    std::optional<Link> LinkAt(Vec2 screen);

    /// Until the text changes.
    void SetLinkColor(const Link& link, const Color& color);

    const ShapedText& Shaped();

    /// In the object's own space.
    const TextLayout& LaidOut();

    /// False when the text runs over its box even at its smallest.
    bool Fits();

    float NaturalWidth() override;
    float NaturalHeight(float width) override;

    /// A link always does.
    bool Catches(Vec2 point) override;
    void Draw(DrawList& list, const Surface& surface) override;
    void HandleFieldsAnimated() override;

private:
    TextFormat Format() const;
    void Reshape();
    const TextLayout& LaidOutIn(const Rect& rect);
    std::optional<Link> LinkAtLocal(Vec2 point);

    std::string _text;
    float _size = 28;
    float _minSize = 0;  // 0: two thirds of the size
    bool _bold = true;
    Anchor _align = Anchor::Center;
    bool _wrap = true;
    bool _plain = false;
    float _lineSpacing = 1;
    float _outline = 0;  // ems
    Color _outlineColor;
    std::string _spriteFolder = "icons";

    std::optional<ShapedText> _shaped;
    float _shapedSize = 0;
    std::vector<const Sprite*> _sprites;
    std::optional<TextLayout> _layout;
    Rect _layoutRect;
    std::optional<TextMesh> _mesh;
    float _meshResolution = 0;
};

}  // namespace Platform
