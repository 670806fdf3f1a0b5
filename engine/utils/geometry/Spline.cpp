/*
 * Builds the curve from one cubic Bezier piece per pair of neighbouring points, with the two inner
 * control points a third of the distance along the directions at either end.
 */
#include "engine/utils/geometry/Spline.h"

namespace Vorlune::Utils {

std::vector<Vec2> SplineThrough(const std::vector<Vec2>& points, float step) {
    auto direction = [&points](size_t i) {
        auto heading = [&points](size_t from) { return Vec2(Normalized(Vec3(points[from + 1] - points[from], 0))); };
        // An inner point averages the headings on both sides, so that adjoining pieces share one
        // direction there.
        return i == 0 ? heading(0) : i + 1 == points.size() ? heading(i - 1) : (heading(i - 1) + heading(i)) * 0.5f;
    };
    std::vector<Vec2> curve{points.front()};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        float length = glm::distance(points[i], points[i + 1]);
        Vec2 leaving = points[i] + direction(i) * length / 3.0f;
        Vec2 arriving = points[i + 1] - direction(i + 1) * length / 3.0f;
        // A length of 10 with step 3 gives 3 pieces, so inner points at t = 1/3 and 2/3; with 0 or
        // 1 pieces only the end is added.
        int pieces = RoundToInt(length / step);
        for (int piece = 1; piece < pieces; ++piece) {
            float t = static_cast<float>(piece) / static_cast<float>(pieces);
            float s = 1 - t;
            curve.push_back(s * s * s * points[i] + 3 * s * s * t * leaving + 3 * s * t * t * arriving +
                            t * t * t * points[i + 1]);
        }
        curve.push_back(points[i + 1]);
    }
    return curve;
}

}  // namespace Vorlune::Utils
