/*
 * Turns a string into drawn glyphs in three cached stages: shaped characters, their layout in a
 * rectangle, and a mesh at a resolution. Each stage is built on demand from the ones before it, so
 * a Draw with nothing changed reuses them all. Measuring for the box needs only the shaped text,
 * while finding a link under a point needs the layout too.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/core/Faults.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Fonts.h"
#include "platform/ui/controls/Control.h"

namespace Platform {
namespace {

constexpr Color Ink{0x62 / 255.0f, 0x37 / 255.0f, 0x0E / 255.0f};
constexpr Color OutlineInk{0x4A / 255.0f, 0x28 / 255.0f, 0x12 / 255.0f};
constexpr Color DisabledGrey{0.72f, 0.68f, 0.6f};

Color Greyed(const Color& color) {
    // The grey takes on the colour's own alpha, so greying leaves a fade as it is.
    return Lerp(color, DisabledGrey.WithAlpha(color.a), 0.42f);
}

/// Pixels to a unit of the text. Coarse under scaling, so that a window growing in does not draw its glyphs anew.
float Resolution(const Mat4& transform, const Graphic::Surface& surface) {
    const float scale = glm::length(Vec2(transform[1])) / surface.pixel / surface.scaleFactor;
    // A relative scale of 1.15 gives step 1 and 1.3 gives step 2. Everything up to 1.2 shares the
    // first step.
    return surface.scaleFactor * std::clamp(std::ceil(scale - 0.2f), 1.0f, 4.0f);
}

}  // namespace

REGISTER_CLASS(Text);

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>();
    schema.Shorthand("text");
    schema.Field("text", &Text::_text);
    schema.Field("size", &Text::_size);
    schema.Field("minSize", &Text::_minSize);
    schema.Field("bold", &Text::_bold);
    schema.Field("align", &Text::_align);
    schema.Field("wrap", &Text::_wrap);
    schema.Field("plain", &Text::_plain);
    schema.Field("lineSpacing", &Text::_lineSpacing);
    schema.Field("outline", &Text::_outline);
    schema.Field("outlineColor", &Text::_outlineColor);
    schema.Field("spriteFolder", &Text::_spriteFolder);
    schema.Operation("SetText", &Text::SetText);
}

Text::Text() : Graphic(Ink, false), _outlineColor(OutlineInk) {}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Reshape();
    }
}

void Text::SetFontSize(float size) {
    if (std::exchange(_size, size) != size) {
        Reshape();
    }
}

void Text::SetPlain(bool plain) {
    _plain = plain;
    Reshape();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    Reshape();
}

std::optional<Text::Link> Text::LinkAt(Vec2 screen) {
    // FromScreen refreshes the box first, so the placed rectangle that LinkAtLocal reads is
    // current.
    return LinkAtLocal(GetBox().FromScreen(screen));
}

void Text::SetLinkColor(const Link& link, const Color& color) {
    Shaped();
    for (StyledText::Character& character : _shaped->characters) {
        if (character.link == link.index) {
            character.style.color = color;
        }
    }
    // The layout is kept and only the mesh is rebuilt. Reshape would throw away the colours just
    // written.
    _mesh.reset();
}

const ShapedText& Text::Shaped() {
    if (_shaped) {
        return *_shaped;
    }
    const TextStyle style{_shapedSize = _size, _bold};
    StyledText styled = _plain ? PlainText(_text, style) : ParseMarkup(_text, style);
    std::vector<float> aspects;
    _sprites.clear();
    for (const std::string& name : styled.sprites) {
        const Sprite* sprite = nullptr;
        Guarded(this, [&] { sprite = ContentLibrary::Load<Sprite>(_spriteFolder + '/' + name).Get(); });
        // A sprite that could not be loaded keeps its place as null, with a square aspect, so that
        // both lists stay in step with the names.
        _sprites.push_back(sprite);
        aspects.push_back(sprite ? sprite->Size().x / sprite->Size().y : 1);
    }
    // Without its font the text stays empty, so that the fault is reported once.
    _shaped.emplace();
    Guarded(this, [&] { _shaped = ShapedText(std::move(styled), Fonts::Get().GetTypeface(), aspects); });
    return *_shaped;
}

const TextLayout& Text::LaidOut() {
    return LaidOutIn(GetBox().LocalRect());
}

bool Text::Fits() {
    return LaidOut().Fits();
}

float Text::NaturalWidth() {
    return TextLayout::Measure(Shaped(), TextLayout::Unlimited, Format()).x;
}

float Text::NaturalHeight(float width) {
    return TextLayout::Measure(Shaped(), width, Format()).y;
}

bool Text::Catches(Vec2 point) {
    // Spares a text with neither blocking nor links the hit test and the layout.
    if (!BlocksPointer() && Shaped().links.empty()) {
        return false;
    }
    const std::optional<Vec2> local = PointInBox(point);
    return local && (BlocksPointer() || LinkAtLocal(*local));
}

void Text::Draw(DrawList& list, const Surface& surface) {
    Mat4 transform = DrawnTransform();
    // Comes before the mesh check, because a new layout drops the mesh.
    const TextLayout& layout = LaidOutIn(GetBox().PlacedRect());
    const float resolution = Resolution(transform, surface);
    if (!_mesh || _meshResolution != resolution) {
        _mesh.emplace(Shaped(), layout, _sprites, _outline, resolution, Fonts::Get().Atlas());
        _meshResolution = resolution;
    }

    // Rounds the position to a whole screen pixel: with pixels of 0.5 and the origin at 0, 10.3
    // becomes 10.5.
    const Vec2 onPixel =
        surface.origin + glm::round((Vec2(transform[3]) - surface.origin) / surface.pixel) * surface.pixel;
    transform[3] = Vec4(onPixel, transform[3].z, 1);
    const Color color = GetColor() * Color().WithAlpha(surface.alpha);
    const bool greyed = ServedControl() && ServedControl()->GetState() == Control::State::Disabled;
    // The colours are handed over at each draw, so a fade or a disabled control needs no new mesh.
    _mesh->Draw(list, transform, greyed ? Greyed(color) : color, greyed ? Greyed(_outlineColor) : _outlineColor);
}

void Text::HandleFieldsAnimated() {
    // Compares with the size last shaped, so an animation that leaves the size alone keeps the
    // caches.
    if (_size != _shapedSize) {
        Reshape();
    }
}

TextFormat Text::Format() const {
    // The last value is the smallest size as a share of the full one: 14 against 28 gives 0.5.
    return {SharesOf(_align).Center(), _wrap, _lineSpacing, _minSize > 0 ? _minSize / _size : 2.0f / 3};
}

void Text::Reshape() {
    _shaped.reset();
    // The mesh can stay for now: with no layout, LaidOutIn drops it before the next draw uses it.
    _layout.reset();
    Box::Invalidate(Owner());
}

const TextLayout& Text::LaidOutIn(const Rect& rect) {
    if (!_layout || _layoutRect != rect) {
        _layout.emplace(Shaped(), rect, Format());
        _layoutRect = rect;
        _mesh.reset();
    }
    return *_layout;
}

std::optional<Text::Link> Text::LinkAtLocal(Vec2 point) {
    const std::optional<size_t> character = LaidOutIn(GetBox().PlacedRect()).CharacterAt(point);
    // A negative index means no link, whether the point misses the characters or hits one outside
    // a link.
    const int index = character ? Shaped().characters[*character].link : -1;
    return index < 0 ? std::nullopt : std::optional(Link{Shaped().links[index], index});
}

}  // namespace Platform
