/*
 * When its object is in checkState, weighs what the player holds, moves the object to openState or
 * closeState and saves one unit of the dialog resource that goes with the verdict.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

/// Opens for the right offering, unless the wrong one lies there too.
class Pyramid final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Pyramid>& schema) {
        schema.Field("checkState", &Pyramid::checkState).Names(StatesListSelector);
        schema.Field("openState", &Pyramid::openState).Names(StatesListSelector);
        schema.Field("closeState", &Pyramid::closeState).Names(StatesListSelector);
        schema.Field("rightResource", &Pyramid::rightResource).Required();
        schema.Field("wrongResource", &Pyramid::wrongResource).Required();
        schema.Field("rightDialogResource", &Pyramid::rightDialogResource).Required();
        schema.Field("wrongDialogResource", &Pyramid::wrongDialogResource).Required();
    }

private:
    // Each event received in checkState runs the whole check, dialog resource included, so
    // openState and closeState need to differ from checkState.
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (!IsIn(checkState)) {
            return;
        }
        // The wrong resource is a veto: one of each gives closeState, and so does having neither.
        // Only the right one without the wrong one opens it. This only asks what is held and takes
        // nothing.
        bool pleased =
            !ResourceMarket::HaveResource(wrongResource, 1) && ResourceMarket::HaveResource(rightResource, 1);
        levelObject->SetState(pleased ? openState : closeState);
        ResourceMarket::SaveResource(pleased ? rightDialogResource : wrongDialogResource, 1);
    }

    std::string checkState;
    std::string openState;
    std::string closeState;
    Ref<Resource> rightResource;
    Ref<Resource> wrongResource;
    Ref<Resource> rightDialogResource;
    Ref<Resource> wrongDialogResource;
};

REGISTER_CLASS(Pyramid);

}  // namespace
}  // namespace Quorvel
