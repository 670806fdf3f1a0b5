#pragma once

#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/components/work/WorkComponent.h"
#include "game/Namespaces.h"
#include "platform/ui/graphics/Picture.h"

namespace Quorvel {

class ProgressDrawer;

/// Seconds. Quicker work is done without a bar.
constexpr float ShortestShownWork = 1;

/// The bar over one object, which follows its work or its production and goes when that ends.
class WorkProgress final : public Behaviour {
public:
    static void Describe(Schema<WorkProgress>& schema);

    void Show(Ref<WorkComponent> workComponent);

    /// It is not seen while no road leads to where the product will lie.
    void Show(Ref<ObjectProducerComponent> objProducerComponent);

    void Hide();

    /// The picture of the bar itself, in place of the template's.
    void SetFrame(Ref<Sprite> frame) { _image1->SetSprite(frame); }

    Ref<ProgressDrawer> progressDrawer;

private:
    Routine WaitAFrame();
    bool CheckPath() const;
    bool PathFromProdPoint(const EdgePositionTable& fromEdges) const;
    void ObjectProducerNoPath(bool state);

    void OnWorkComponentEvent(const WorkComponentEvent& event);
    void OnProducerComponentEvent(const ObjectProducerEvent& event);
    void OnLevelObjectEvent(const LevelObjectEvent& event);

    Ref<Picture> _bar;
    Ref<Picture> _image1;
    Ref<Picture> _image2;

    bool _noPath = false;
    Ref<WorkComponent> _workComponent;
    Ref<WorkComponent> _workComponentProducer;
    Ref<NavGraphPoint> _basePoint;
    Ref<ObjectProducerComponent> _objProducerComponent;
    Ref<LevelObject> levelObject;
};

}  // namespace Quorvel
