#pragma once

#include "platform/render/Drawable.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

/// Sorts the renderers on and below its object as one thing; their own layers and orders count only among them.
class SortingGroup final : public Behaviour, public Drawable {
public:
    static void Describe(Schema<SortingGroup>& schema);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    void HandleEnabled() override;
    void HandleDisabled() override;
    std::optional<DrawOrder> OrderIn(const Camera* camera) const override;
    void Draw(DrawList&) override {}

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

}  // namespace Platform
