#pragma once

#include <functional>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/core/Math.h"

namespace Platform {

class Material;
class Texture;

/// A shader, compiled. Its source defines `vec4 Shade()`: see content/shaders/README.md.
class GlProgram {
public:
    /// Throws the compiler's complaint.
    GlProgram(const std::string& source, bool cutsOut);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void Use(Vec2Int targetSize, float time) const;

    /// Sets the shader's own uniforms; one that the material lacks is 0. A texture's "NAMEArea", when the shader
    /// declares it, is where the texture lies in the picture bound for it: corner and size, from 0 to 1. `bind` puts a
    /// texture on a unit.
    void Apply(const Material& material, const std::function<void(int unit, Texture*)>& bind) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        GLint area = -1;  // of a texture: where its part lies in what is bound, when the shader asks for it
    };

    GLuint _name;
    GLint _targetSize;
    GLint _time;
    std::vector<Uniform> _properties;
};

}  // namespace Platform
