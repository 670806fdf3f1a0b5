#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// Draws a band through points: a rope, a beam, a road.
class LineRenderer final : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

    /// Lengthens the line when it has no such point yet.
    void SetPoint(size_t index, Vec3 point);

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void HandleFieldsAnimated() override { _quads.clear(); }
    void Draw(DrawList& list) override;

private:
    std::vector<Vec3> _points;
    bool _worldSpace = true;
    std::vector<float> _widths{0.1f};  // spread evenly over the points
    std::vector<Color> _colors;        // likewise
    Color _color;
    Ref<Sprite> _sprite;
    float _tileLength = 0;  // 0 stretches the sprite over the whole line
    std::vector<Vertex> _quads;
};

}  // namespace Platform
