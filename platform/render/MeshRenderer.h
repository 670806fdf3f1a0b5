#pragma once

#include <optional>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// Shows a rigid part of a model, put together from solids.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Mesh& GetMesh() { return _mesh ? *_mesh : _mesh.emplace(_solids); }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }

    void Draw(DrawList& list) override { list.AddMesh(MakePaint(nullptr, _color), GetMesh()); }
    bool DrawsStill() const override { return false; }  // depth-tested

private:
    std::vector<Solid> _solids;
    Color _color;
    std::optional<Mesh> _mesh;
};

}  // namespace Platform
