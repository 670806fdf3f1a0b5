#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Platform {

/// How something is drawn: a shader and the values of its named properties. A property that is not set is 0.
class Material final : public Asset {
public:
    static void Describe(Schema<Material>& schema);

    Ref<Shader> GetShader() const { return _shader; }

    /// Whether its colours are added to what lies behind, as light is.
    bool IsAdditive() const { return _additive; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

    /// Also reads floats and colours.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value) { _vectors.insert_or_assign(std::string(name), value); }

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value) { _colors.insert_or_assign(std::string(name), value); }

    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> texture) {
        _textures.insert_or_assign(std::string(name), texture);
    }

    /// False without a shader, and while the floats have the values at which the shader changes nothing.
    bool NeedsShader() const;

    /// Whether the shader also draws where the sprite is transparent.
    bool FillsRectangle() const { return _fillsRectangle; }

    /// The part of such a sprite's rectangle, from (0, 0) to (1, 1), that the shader may colour: near where the
    /// textures of `fillsAround` are painted, or all of it while that is unknown. None when they are all clear.
    std::optional<Rect> FilledArea() const;

    /// Whether one draw call can serve both.
    bool ShadesLike(const Material& other) const;

private:
    template <class T>
    using ByName = std::map<std::string, T>;

    Ref<Shader> _shader;
    bool _additive = false;
    bool _fillsRectangle = false;
    ByName<float> _fillsAround;  // the reach of the shader's looks about each texture's pixels, as a share of it
    ByName<float> _floats;
    ByName<float> _restsAt;
    ByName<Vec4> _vectors;
    ByName<Color> _colors;
    ByName<Ref<Sprite>> _pictures;  // authored textures
    ByName<Ref<Texture>> _textures;
};

}  // namespace Platform
