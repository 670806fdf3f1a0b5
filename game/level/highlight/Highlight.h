#pragma once

#include <vector>

#include "engine/game/objects/LevelObject.h"
#include "game/Namespaces.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

/// Lights up a level object that offers a task while the pointer rests on it.
class Highlight : public Behaviour {
public:
    static void Describe(Schema<Highlight>& schema);

    const Ref<Material>& HighlightMaterial() const { return _highlightMaterial; }
    const std::vector<Ref<SpriteRenderer>>& Renderers() const { return _renderers; }

protected:
    void UseHighlightMaterial();

private:
    void HandleCreated() override;
    void HandleFrame() override;

    /// Those of the other states' looks too.
    std::vector<Ref<SpriteRenderer>> GetRenderers() const;

    void StartHighlight() { _destinationHighlight = 1; }
    void StopHighlight() { _destinationHighlight = -1; }
    bool NeedsHighlight(const LevelObject& targetLevelObject) const;
    void OnLevelMouseEvent(const LevelMouseEvent& event);

    Ref<Material> _highlightMaterial;

    std::vector<Ref<SpriteRenderer>> _renderers;
    float _currentHighlight = 0;
    int _destinationHighlight = 0;  // 1 rising, -1 falling
};

}  // namespace Quorvel
