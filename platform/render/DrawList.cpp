/*
 * Turns sprites, polygons and meshes into coloured vertices in pixels of the target and sorts them
 * into the batcher's batches. A Placement joins the pass's view with the paint's transform, shapes
 * outside the current clip are dropped, and sprites are looked up in the atlas at the density they
 * are drawn with. StateOf and BatchFor then choose the batch, and BatchFor widens the painted area
 * as well. Begin has to come before anything is added, since it lays down the first clip, which
 * the other methods read.
 */
#include "platform/render/DrawList.h"

#include <limits>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"

namespace Platform {

namespace {

// Inside out, so that the first point enclosed becomes both corners. A min above the max therefore
// means empty.
constexpr Rect noBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

void Enclose(Rect& bounds, Vec2 point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

// Twice the signed area of the triangle that the two span: positive when b lies counter-clockwise
// of a, as 1 for (1, 0) and (0, 1).
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// False when no pixel's centre lies within the triangle's bounds, so that it could not colour one. The margin, in
/// pixels, allows for the device rounding corners to its grid.
bool MayCoverAPixel(Vec2 a, Vec2 b, Vec2 c) {
    constexpr float margin = 1.0f / 64;
    // Pixel centres lie at halves. A triangle from x 10.6 to 11.4 gives first 11 and last 10, so
    // it misses the centres at 10.5 and 11.5.
    const Vec2 first = glm::ceil(glm::min(glm::min(a, b), c) - 0.5f - margin);
    const Vec2 last = glm::floor(glm::max(glm::max(a, b), c) - 0.5f + margin);
    return first.x <= last.x && first.y <= last.y;
}

/// The light is fixed to the camera, over the viewer's left shoulder, as it is in the painted art.
Color Lit(const Color& color, Vec3 normalInView) {
    const Vec3 toLight(-0.42f, 0.64f, -0.64f);
    // `toLight` is almost of length 1, so light runs from about 0.46 facing away to 1.10 facing
    // it. Blue is drawn 15% of the way to 1, about 0.54 at the dark end, which keeps shadows cool.
    const float light = 0.78f + 0.32f * glm::dot(normalInView, toLight);
    return color * Color{light, light, Lerp(light, 1.0f, 0.15f)};
}

}  // namespace

std::array<Vertex, 4> Quad(const Rect& rect, const Rect& uv, Pixel color) {
    return {{{rect.min, uv.min, color},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
             {rect.max, uv.max, color},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
}

struct DrawList::Placement {
    Placement(const Mat4& view, const Paint& paint)
        : right(view * paint.transform[0]),
          up(view * paint.transform[1]),
          origin(view * paint.transform[3]),
          tint(paint.tint),
          additive(paint.material && paint.material->IsAdditive()),
          white(Premultiplied(tint)) {}

    // Vertices are flat, so the transform's z axis has no part in this.
    Vec2 ToPixels(Vec2 position) const { return origin + right * position.x + up * position.y; }

    Rect BoundsOf(std::span<const Vertex> vertices) const {
        Rect bounds = noBounds;
        for (const Vertex& vertex : vertices) {
            Enclose(bounds, ToPixels(vertex.position));
        }
        return bounds;
    }

    /// Pixels to an authored pixel of the sprite, in the first polygon that shows some of it.
    float DensityOf(const Sprite& sprite, std::span<const Vertex> vertices, size_t corners) const {
        for (size_t i = 0; i + corners <= vertices.size(); i += corners) {
            const Vertex* v = &vertices[i];
            // Both areas are doubled, which cancels out in the ratio, and its root is the scale
            // along a side: a 100 by 100 sprite drawn over 200 by 200 pixels gives 2. Polygons
            // without area on either side are passed over, and if none is left the answer is 1.
            const float drawn = Cross(v[1].position - v[0].position, v[2].position - v[0].position) * Cross(right, up);
            const float authored = Cross(v[1].uv - v[0].uv, v[2].uv - v[0].uv) * sprite.Size().x * sprite.Size().y;
            if (drawn != 0 && authored != 0) {
                return std::sqrt(std::abs(drawn / authored));
            }
        }
        return 1;
    }

    /// Light that is added is a colour that hides nothing, so it needs no draw call of its own.
    Pixel Premultiplied(const Color& color) const {
        const float alpha = Clamp01(color.a);
        return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
    }

    BatchVertex Place(const Vertex& vertex) const {
        const Pixel own = vertex.color;
        // Maps the vertex's uv into the atlas region: with a region from 0.25 to 0.5, 0.5 becomes
        // 0.375. The uv within the sprite goes along unchanged. White vertices take the ready-made
        // tint instead of computing it again.
        return {Vec3(ToPixels(vertex.position), 0), uv.min + vertex.uv * uv.Size(), vertex.uv,
                own == WhitePixel
                    ? white
                    : Premultiplied(tint * Color{own.r / 255.0f, own.g / 255.0f, own.b / 255.0f, own.a / 255.0f})};
    }

    Vec2 right;
    Vec2 up;
    Vec2 origin;
    Color tint;
    bool additive;
    // Has to stay declared after `tint` and `additive`: members are initialised in that order, and
    // this one is computed from both.
    Pixel white;
    Rect uv{{0, 0}, {1, 1}};
};

void DrawList::Begin(const Mat4& view, Vec2Int targetSize) {
    _view = view;
    _clips.assign(1, {{0, 0}, Vec2(targetSize)});
    _painted = noBounds;
    _batcher.Begin(targetSize);
}

void DrawList::Frame(const Mat4& view, const Rect& pixels) {
    // The batcher is not restarted, so earlier shapes remain in the pass, while the painted area
    // is counted afresh.
    _view = view;
    _clips.resize(1);  // the whole target stays first, so that nothing in the part covers all of it
    _clips.push_back(pixels);
    _painted = noBounds;
}

std::optional<Rect> DrawList::Painted() const {
    return _painted.min.x <= _painted.max.x ? std::optional(_painted) : std::nullopt;
}

Batcher::Batch& DrawList::BatchFor(const BatchState& state, const Rect& bounds) {
    const Rect clipped{glm::max(bounds.min, state.clip.min), glm::min(bounds.max, state.clip.max)};
    // A shape wholly outside the clip leaves an inside-out rectangle, whose corners would wrongly
    // widen the painted area.
    if (clipped.min.x <= clipped.max.x && clipped.min.y <= clipped.max.y) {
        Enclose(_painted, clipped.min);
        Enclose(_painted, clipped.max);
    }
    return _batcher.BatchFor(state, bounds);
}

void DrawList::AddSprite(const Paint& paint, const Rect& rect) {
    Placement placement(_view, paint);
    const std::array<Vertex, 4> whole = Quad(rect);
    const Rect bounds = placement.BoundsOf(whole);
    if (placement.tint.a <= 0 || !IsInView(bounds)) {
        return;
    }
    const SpriteAtlas::Region* region = _atlas.Find(*paint.sprite, placement.DensityOf(*paint.sprite, whole, 4));
    if (!region) {
        return;
    }
    placement.uv = region->uv;
    BatchState state = StateOf(paint);
    state.texture = region->texture;
    // An additive paint has a `white` alpha of 0, so it never counts as opaque here.
    state.opaque = region->opaque && placement.white.a == 255 && !state.material && state.masking == Masking::None;

    const Rect& target = _clips.front();
    // Covering takes an upright sprite, as the bounds of a turned one reach beyond it, and no
    // narrower clip. Half a pixel may be missing at the edges: from 0.4 to 1919.6 still takes in
    // the centres from 0.5 to 1919.5.
    if (state.opaque && placement.right.y == 0 && placement.up.x == 0 && state.clip == target &&
        glm::all(glm::lessThan(bounds.min, target.min + 0.5f)) &&
        glm::all(glm::greaterThan(bounds.max, target.max - 0.5f))) {
        _batcher.Cover();
    }

    Rect box = region->box;
    // Such a material may colour the transparent margins too, so its own area replaces the trimmed
    // box. Without an area nothing is drawn.
    if (state.material && state.material->FillsRectangle()) {
        const std::optional<Rect> filled = state.material->FilledArea();
        if (!filled) {
            return;
        }
        box = *filled;
    }
    // `box` is in fractions of the sprite and cuts position and uv alike, so the picture is not
    // stretched: over a rect from 0 to 200, a box from 0.25 to 0.75 gives 50 to 150.
    const std::array<Vertex, 4> trimmed =
        Quad({rect.min + box.min * rect.Size(), rect.min + box.max * rect.Size()}, box);
    AddPlaced(BatchFor(state, placement.BoundsOf(trimmed)), placement, trimmed);
}

void DrawList::AddBackdrop(Texture& picture) {
    const Rect& target = _clips.front();
    _batcher.Cover();
    // The quad is already in pixels of the target, so the pass's view is left out, as are clips
    // pushed since.
    const Placement placement(Mat4(1), {.texture = &picture, .tint = {1, 1, 1, 1}});
    AddPlaced(BatchFor({.texture = &picture, .clip = target, .opaque = true}, target), placement, Quad(target));
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> vertices) {
    AddPolygons(paint, vertices, 4);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices) {
    AddPolygons(paint, vertices, 3);
}

// The whole run shares one state, one density and one batch. Vertices left over at the end, too
// few for a polygon, are ignored.
void DrawList::AddPolygons(const Paint& paint, std::span<const Vertex> vertices, int corners) {
    Placement placement(_view, paint);
    const Rect bounds = placement.BoundsOf(vertices);
    if (placement.tint.a <= 0 || !IsInView(bounds)) {
        return;
    }
    BatchState state = StateOf(paint);
    if (paint.sprite) {
        const SpriteAtlas::Region* region =
            _atlas.Find(*paint.sprite, placement.DensityOf(*paint.sprite, vertices, corners));
        if (!region) {
            return;
        }
        state.texture = region->texture;
        placement.uv = region->uv;
    }
    Batcher::Batch& batch = BatchFor(state, bounds);
    for (size_t i = 0; i + corners <= vertices.size(); i += corners) {
        AddPlaced(batch, placement, vertices.subspan(i, corners));
    }
}

void DrawList::AddPlaced(Batcher::Batch& batch, const Placement& placement, std::span<const Vertex> polygon) {
    const auto first = static_cast<uint32_t>(_batcher.Vertices().size());
    for (const Vertex& vertex : polygon) {
        _batcher.Add(placement.Place(vertex));
    }
    // A fan around the first corner, which suits convex polygons: a quad starting at vertex 8
    // gives 8, 9, 10 and 8, 10, 11.
    for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
        batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
    }
}

void DrawList::AddMesh(const Paint& paint, const Mesh& mesh) {
    const Placement placement(_view, paint);
    const Mat4 toTarget = _view * paint.transform;
    // The view scales to pixels and to depth by different factors, which would bend the normals.
    // Normalising its rows leaves the turn alone.
    const glm::mat3 viewAxes = glm::transpose(glm::mat3(_view));
    const glm::mat3 turn =
        glm::transpose(glm::mat3(Normalized(viewAxes[0]), Normalized(viewAxes[1]), Normalized(viewAxes[2])));
    // The inverse transpose keeps normals upright on their surface when the transform scales its
    // axes unequally.
    const glm::mat3 normalToView = turn * glm::transpose(glm::inverse(glm::mat3(paint.transform)));

    _placed.clear();
    Rect bounds = noBounds;
    for (const Vec3& vertex : mesh.Vertices()) {
        const Vec3 position = toTarget * Vec4(vertex, 1);
        Enclose(bounds, position);
        _placed.push_back(position);
    }
    if (!IsInView(bounds)) {
        return;
    }

    // Only the corners of triangles that are drawn join the pass, and each once: a software device pays for every
    // vertex and every triangle it is given, and half of a closed mesh faces away.
    constexpr uint32_t unused = std::numeric_limits<uint32_t>::max();
    _slots.assign(_placed.size(), unused);
    // Gives a corner's index in the pass, adding its vertex on first use: two triangles that share
    // an edge add four vertices, not six.
    const auto slotOf = [&](uint32_t corner) {
        if (_slots[corner] == unused) {
            _slots[corner] = static_cast<uint32_t>(_batcher.Vertices().size());
            const Color color =
                Lit(mesh.Colors()[corner] * placement.tint, Normalized(normalToView * mesh.Normals()[corner]));
            _batcher.Add({_placed[corner], {}, {}, placement.Premultiplied(color)});
        }
        return _slots[corner];
    };

    BatchState state = StateOf(paint);
    state.depthTested = true;
    // What is opaque covers what it passes in depth, and the device need not blend it.
    state.opaque = !state.material && placement.white.a == 255 &&
                   std::ranges::all_of(mesh.Colors(), [](const Color& color) { return color.a >= 1; });
    std::vector<uint32_t>& indices = BatchFor(state, bounds).indices;
    // A mirroring transform has a negative determinant and reverses the winding on the target.
    // With a positive one the front faces run clockwise, so their area is negative and -1 makes it
    // pass the test below.
    const float front = glm::determinant(glm::mat3(toTarget)) > 0 ? -1 : 1;
    for (const Mesh::Triangle& triangle : mesh.Triangles()) {
        const Vec2 a(_placed[triangle[0]]);
        const Vec2 b(_placed[triangle[1]]);
        const Vec2 c(_placed[triangle[2]]);
        if (Cross(b - a, c - a) * front > 0 && MayCoverAPixel(a, b, c)) {
            indices.insert(indices.end(), {slotOf(triangle[0]), slotOf(triangle[1]), slotOf(triangle[2])});
        }
    }
}

// Works in pixels of the target and under its first clip, whatever was pushed since. It asks the
// batcher directly, so erased pixels do not count as painted.
void DrawList::Erase(const Rect& pixels) {
    constexpr Pixel clear{0, 0, 0, 0};
    const Placement placement(Mat4(1), {});
    const std::array<Vertex, 4> quad = Quad(pixels, {}, clear);
    // Opaque, so that the device writes the clear colour over what is there.
    AddPlaced(_batcher.BatchFor({.clip = _clips.front(), .opaque = true}, pixels), placement, quad);
}

void DrawList::PushClip(const Rect& rect) {
    const Rect pixels = Placement(_view, {}).BoundsOf(Quad(rect));
    // Rounded to whole pixels and cut to the clip before it. The outer max keeps a rectangle that
    // misses that clip empty instead of inside out: 120 to 150 within 0 to 100 becomes 120 to 120.
    const Vec2 min = glm::max(glm::round(pixels.min), _clips.back().min);
    _clips.push_back({min, glm::max(min, glm::min(glm::round(pixels.max), _clips.back().max))});
}

BatchState DrawList::StateOf(const Paint& paint) const {
    // A material that needs no shader is left out of the state, so it does not set the batch
    // apart; adding light is already in the vertices' alpha.
    const bool shaded = paint.material && paint.material->NeedsShader();
    return {.texture = paint.texture,
            .material = shaded ? paint.material : nullptr,
            .clip = _clips.back(),
            .masking = paint.masking};
}

}  // namespace Platform
