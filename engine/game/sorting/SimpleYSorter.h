#pragma once

#include "engine/Namespaces.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace Vorlune::Game {

/// Orders the renderers of one object by its height every frame, a hundred steps to the unit, without the `Sorter`.
class SimpleYSorter final : public Behaviour {
public:
    static void Describe(Schema<SimpleYSorter>& schema);

    void SetSortingLayer();

private:
    void HandleCreated() override;
    void HandleFrame() override;
    bool Sorts(const Ref<Renderer>& renderer) const;

    SortingLayer _sortingLayer = SortingLayer::LevelObjects;
    Vec3 _sortingPoint;  // turns with the object
    bool _invertOrder = false;
    std::vector<Ref<Renderer>> _ignoreRenderers;

    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace Vorlune::Game
