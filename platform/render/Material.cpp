/*
 * Answers what a shader's named properties are worth and how much of a sprite the shader can
 * affect. Values live in a map for each type, and lookups fall through from one map to the next,
 * so a name may be read as another type than it was set. `NeedsShader` and `FilledArea` are built
 * on these lookups and thus follow changes made while the game runs.
 */
#include "platform/render/Material.h"

#include "platform/content/Schema.h"

namespace Platform {

namespace {

// Goes through the entries one by one, as the map's own lookup would need a `std::string`. The
// pointer leads into the map; null means that the name is not set.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
    const auto found = std::ranges::find(map, name, &Map::value_type::first);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

REGISTER_CLASS(Material);

void Material::Describe(Schema<Material>& schema) {
    schema.Field("shader", &Material::_shader);
    schema.Field("additive", &Material::_additive);
    schema.Field("fillsRectangle", &Material::_fillsRectangle);
    schema.Field("fillsAround", &Material::_fillsAround);
    schema.Field("floats", &Material::_floats);
    schema.Field("restsAt", &Material::_restsAt);
    schema.Field("vectors", &Material::_vectors);
    schema.Field("colors", &Material::_colors);
    schema.Field("textures", &Material::_pictures);
}

// A name that is set in several maps answers with its float, then its colour, then its vector.
Vec4 Material::GetVector(std::string_view name) const {
    if (const float* number = Find(_floats, name)) {
        return {*number, 0, 0, 0};
    }
    if (const Color* color = Find(_colors, name)) {
        return {color->r, color->g, color->b, color->a};
    }
    const Vec4* vector = Find(_vectors, name);
    return vector ? *vector : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    // A texture set by code hides the authored picture of that name, even when it is null.
    if (const Ref<Texture>* texture = Find(_textures, name)) {
        return *texture;
    }
    const Ref<Sprite>* picture = Find(_pictures, name);
    return picture && *picture ? &(*picture)->AsTexture() : nullptr;
}

bool Material::NeedsShader() const {
    const auto isAtRest = [this](const auto& rest) { return GetFloat(rest.first) == rest.second; };
    // Without rest values the shader is needed at all times; `all_of` alone would call an empty
    // map at rest.
    return _shader && (_restsAt.empty() || !std::ranges::all_of(_restsAt, isAtRest));
}

std::optional<Rect> Material::FilledArea() const {
    constexpr Rect whole{{0, 0}, {1, 1}};
    if (_fillsAround.empty()) {
        return whole;
    }
    std::optional<Rect> filled;
    for (const auto& [name, reach] : _fillsAround) {
        const Ref<Texture> texture = GetTexture(name);
        const std::optional<Rect> painted = texture ? texture->PaintedArea() : std::nullopt;
        if (!painted) {
            return whole;
        }
        if (painted->Size().x <= 0 || painted->Size().y <= 0) {
            continue;
        }
        // The filter reads a pixel further.
        const Vec2 margin = reach + 1.0f / Vec2(texture->Size());
        // For a texture 100 pixels wide and a reach of 0.05 the margin is 0.06, so paint from 0.2
        // to 0.5 allows colour from 0.14 to 0.56.
        Rect near{glm::max(painted->min - margin, whole.min), glm::min(painted->max + margin, whole.max)};
        if (filled) {
            // One rectangle around all of them, gaps included.
            near = {glm::min(near.min, filled->min), glm::max(near.max, filled->max)};
        }
        filled = near;
    }
    return filled;
}

// Compares the entries themselves: a property set to 0 differs from one that was never set, though
// both read as 0.
bool Material::ShadesLike(const Material& other) const {
    return _shader == other._shader && _floats == other._floats && _vectors == other._vectors &&
           _colors == other._colors && _pictures == other._pictures && _textures == other._textures;
}

}  // namespace Platform
