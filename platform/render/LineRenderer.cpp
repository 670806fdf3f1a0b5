/*
 * Turns a list of points into a textured ribbon and hands it to the draw list. The quads are kept
 * between frames; changing points or animating fields empties them, and the next `Draw` builds
 * them again. `_color` goes into the paint instead, so a new colour needs no rebuilding.
 */
#include "platform/render/LineRenderer.h"

#include "platform/content/Schema.h"
#include "platform/render/Ramp.h"
#include "platform/render/Ribbon.h"

namespace Platform {

REGISTER_CLASS(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("points", &LineRenderer::_points);
    schema.Field("worldSpace", &LineRenderer::_worldSpace);
    schema.Field("widths", &LineRenderer::_widths);
    schema.Field("colors", &LineRenderer::_colors);
    schema.Field("color", &LineRenderer::_color);
    schema.Field("sprite", &LineRenderer::_sprite);
    schema.Field("tileLength", &LineRenderer::_tileLength);
}

void LineRenderer::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    _quads.clear();
}

void LineRenderer::SetPoint(size_t index, Vec3 point) {
    // Points that fill a gap also get the new position: setting index 4 of a two-point line puts
    // 2, 3 and 4 there.
    _points.resize(std::max(_points.size(), index + 1), point);
    _points[index] = point;
    _quads.clear();
}

void LineRenderer::Draw(DrawList& list) {
    if (_quads.empty() && _points.size() > 1) {
        std::vector<RibbonPoint> ribbon;
        for (const Vec3& point : _points) {
            // The ribbon's size is the index of this point, so four points get 0, 1/3, 2/3 and 1.
            // The test above keeps the divisor from being 0.
            const float t = static_cast<float>(ribbon.size()) / static_cast<float>(_points.size() - 1);
            ribbon.push_back({point, RampAt(_widths, t, 0.0f), RampAt(_colors, t, {})});
        }
        AppendRibbon(_quads, ribbon, _tileLength);
    }
    Paint paint = MakePaint(_sprite.Get(), _color);
    if (_worldSpace) {
        // The points are in the world already, and the object's transform would move them twice.
        paint.transform = Mat4(1);
    }
    list.AddQuads(paint, _quads);
}

}  // namespace Platform
