/*
 * Builds a GL program from the body of a fragment shader, which supplies Shade() and its own
 * uniforms, and sets those uniforms from a material. The constructor adds the shared vertex stage,
 * head and main(), links them and lists the uniforms that a material may fill. For drawing, Use()
 * comes first and then Apply(), since GL sets uniforms on the program in use.
 */
#include "platform/desktop/GlProgram.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Material.h"

namespace Platform {

namespace {

// Positions are in pixels of the target: on one 640 wide, x = 320 becomes 0, the middle of GL's
// range from -1 to 1. Depth goes from 0 to 1 onto the same range.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 bothUvs;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 uv;
out vec2 spriteUv;
out vec4 tint;
void main() {
    uv = bothUvs.xy;
    spriteUv = bothUvs.zw;
    tint = color;
    gl_Position = vec4(position / vec3(targetSize, 1.0) * 2.0 - 1.0, 1.0);
})";

constexpr const char* fragmentHead = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec2 spriteUv;
in vec4 tint;
uniform sampler2D picture;
uniform float time;
out vec4 pixel;
#line 1
)";

constexpr const char* plainMain = "\nvoid main() { pixel = Shade(); }";
// A discarded pixel leaves the stencil alone, so a mask takes the shape of its picture and not of
// the whole quad.
constexpr const char* cutOutMain = "\nvoid main() { pixel = Shade(); if (pixel.a < 0.5) discard; }";

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char remarks[1024] = "";
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it goes with the program.
    glDeleteShader(shader);
    return remarks;
}

}  // namespace

GlProgram::GlProgram(const std::string& source, bool cutsOut) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, vertexSource);
    const std::string remarks =
        Attach(_name, GL_FRAGMENT_SHADER, fragmentHead + source + (cutsOut ? cutOutMain : plainMain));
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail too, so this one check covers both.
    if (!linked) {
        glDeleteProgram(_name);
        throw std::runtime_error("the shader does not compile: " + remarks);
    }

    // A uniform that the shader does not use has the location -1, and GL ignores values set there.
    _targetSize = glGetUniformLocation(_name, "targetSize");
    _time = glGetUniformLocation(_name, "time");
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size;
        GLenum type;
        glGetActiveUniform(_name, i, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(_name, name);
        // `picture` keeps GL's initial value for a sampler, unit 0, where the device binds the
        // batch's texture.
        if (location != _targetSize && location != _time && name != std::string_view("picture")) {
            _properties.push_back({name, location, type});
        }
    }
    std::vector<GLint> areas;
    for (Uniform& uniform : _properties) {
        if (uniform.type == GL_SAMPLER_2D) {
            // A sampler `mask` may come with a vec4 `maskArea`. Apply() sets that together with
            // the sampler, so it is taken off the list below, or the material's own value would be
            // written to it as well.
            uniform.area = glGetUniformLocation(_name, (uniform.name + "Area").c_str());
            areas.push_back(uniform.area);
        }
    }
    std::erase_if(_properties,
                  [&](const Uniform& uniform) { return std::ranges::find(areas, uniform.location) != areas.end(); });
}

void GlProgram::Use(Vec2Int targetSize, float time) const {
    glUseProgram(_name);
    glUniform2f(_targetSize, targetSize.x, targetSize.y);
    glUniform1f(_time, time);
}

void GlProgram::Apply(const Material& material, const std::function<void(int unit, Texture*)>& bind) const {
    // Counted up before use, so a material's textures start at unit 1 and leave 0 to `picture`.
    int unit = 0;
    for (const auto& [name, location, type, area] : _properties) {
        const Vec4 value = material.GetVector(name);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
            case GL_SAMPLER_2D:
                glUniform1i(location, ++unit);
                bind(unit, material.GetTexture(name).Get());
                if (area != -1) {
                    // The part of the bound texture that is the material's own, as corner and
                    // size: all of it, or its share of a page. 64 x 64 pixels at (128, 0) on a
                    // page of 256 x 256 give (0.5, 0, 0.25, 0.25).
                    Vec4 within(0, 0, 1, 1);
                    if (const Texture* texture = material.GetTexture(name).Get(); texture && texture->Page()) {
                        const Vec2 page(texture->Page()->Size());
                        within = Vec4(Vec2(texture->Corner()) / page, Vec2(texture->Size()) / page);
                    }
                    glUniform4fv(area, 1, &within.x);
                }
                break;
        }
    }
}

}  // namespace Platform
