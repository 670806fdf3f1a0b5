#include "platform/render/Material.h"

#include "platform/content/Schema.h"

namespace Platform {

namespace {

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
    schema.Field("floats", &Material::_floats);
    schema.Field("restsAt", &Material::_restsAt);
    schema.Field("vectors", &Material::_vectors);
    schema.Field("colors", &Material::_colors);
    schema.Field("textures", &Material::_pictures);
}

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
    if (const Ref<Texture>* texture = Find(_textures, name)) {
        return *texture;
    }
    const Ref<Sprite>* picture = Find(_pictures, name);
    return picture && *picture ? &(*picture)->AsTexture() : nullptr;
}

bool Material::NeedsShader() const {
    const auto isAtRest = [this](const auto& rest) { return GetFloat(rest.first) == rest.second; };
    return _shader && (_restsAt.empty() || !std::ranges::all_of(_restsAt, isAtRest));
}

bool Material::ShadesLike(const Material& other) const {
    return _shader == other._shader && _floats == other._floats && _vectors == other._vectors &&
           _colors == other._colors && _pictures == other._pictures && _textures == other._textures;
}

}  // namespace Platform
