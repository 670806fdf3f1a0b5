/*
 * Paints once, on creation, from two sources that can be used together: the paths of a graph and a
 * smooth curve through listed points. Both end in Paint, which makes the copies as children of
 * this object.
 */
#include "engine/game/navigation/NavGraph.h"
#include "engine/utils/geometry/Spline.h"
#include "game/Namespaces.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/render/LineRenderer.h"

namespace Quorvel {
namespace {

/// Draws roads and rivers: lays copies of strips along some paths, and copies of patches on their ends.
class PathPainter final : public Behaviour {
public:
    static void Describe(Schema<PathPainter>& schema) {
        schema.Field("graph", &PathPainter::_graph);
        schema.Field("course", &PathPainter::_course);
        schema.Field("strips", &PathPainter::_strips);
        schema.Field("patches", &PathPainter::_patches);
    }

private:
    static constexpr float courseStep = 0.5f;

    void HandleCreated() override {
        if (_graph) {
            std::ranges::for_each(_graph->Paths(), [this](const std::vector<Vec2>& path) { Paint(path); });
        }
        // A curve needs two points at least; a shorter course is skipped.
        if (_course.size() > 1) {
            Paint(SplineThrough(_course, courseStep));
        }
    }

    // With three strips and two patches, a path gets three lines and four patches. The path must
    // have a point if there are patches, because front and back of an empty vector are undefined.
    void Paint(const std::vector<Vec2>& path) {
        std::vector<Vec3> points;
        points.reserve(path.size());
        for (Vec2 point : path) {
            points.emplace_back(point, 0);
        }
        // Strips share the same points, so they lie on top of each other along the whole path.
        for (const Ref<LineRenderer>& strip : _strips) {
            Instantiate(strip, &Owner())->SetPoints(points);
        }
        for (const Ref<SceneObject>& patch : _patches) {
            Instantiate(patch, &Owner(), points.front());
            Instantiate(patch, &Owner(), points.back());
        }
    }

    Ref<NavGraph> _graph;       // its paths are painted
    std::vector<Vec2> _course;  // and a curve through these points
    std::vector<Ref<LineRenderer>> _strips;
    std::vector<Ref<SceneObject>> _patches;
};

REGISTER_CLASS(PathPainter);

}  // namespace
}  // namespace Quorvel
