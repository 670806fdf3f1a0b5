/*
 * Shows one of two sprites over a level object, depending on whether its task can be ordered now,
 * and none if the object can't be reached or the level doesn't allow the task. The base class
 * decides when to refresh and calls ShowFor; a lit torch or a changed worker resource also causes
 * a refresh. Markers that need a special worker check its stock and its base as well.
 */
#include "game/level/marks/CheckTaskAvailable.h"

#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "game/level/orders/Bases.h"
#include "game/level/orders/TutorialNotices.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/objects/states/Torch.h"
#include "platform/content/Schema.h"
#include "platform/render/Sprite.h"

namespace Quorvel {

REGISTER_CLASS(CheckTaskAvailable);

void CheckTaskAvailable::Describe(Schema<CheckTaskAvailable>& schema) {
    schema.Field("spriteAvailable", &CheckTaskAvailable::spriteAvailable);
    schema.Field("spriteNoResources", &CheckTaskAvailable::spriteNoResources);
    schema.Field("spriteRenderer", &CheckTaskAvailable::spriteRenderer).Required();
    schema.Field("finalStateName", &CheckTaskAvailable::finalStateName);
    schema.Field("isLighted", &CheckTaskAvailable::isLighted);
    schema.Field("torchID", &CheckTaskAvailable::torchID);
    schema.Field("specialWorkerResourceNeeded", &CheckTaskAvailable::specialWorkerResourceNeeded);
    schema.Field("workerResource", &CheckTaskAvailable::workerResource);
    schema.Operation("ChangeWorkerResource", &CheckTaskAvailable::ChangeWorkerResource);
}

// A name other than the three listed gives the main base's tag. workerRes must not be null.
std::string_view CheckTaskAvailable::WorkerBasePointTag(Ref<Resource> workerRes) {
    const std::string& name = workerRes->Name();
    if (name == "DruidResource") {
        return "Druid Base";
    }
    if (name == "HunterResource") {
        return "Hunter Base";
    }
    return name == "SpiritResource" ? "Spirit Base" : MainBaseTag;
}

void CheckTaskAvailable::Init() {
    UpdateState();
    // Whatever the update found. A renderer that is authored without a sprite has nothing to show yet.
    spriteRenderer->SetEnabled(true);
    FollowTheLevel();
    Torch::EnabledHandler.Add(this, &CheckTaskAvailable::TorchOn);
}

void CheckTaskAvailable::ShowFor(const NavGraphPoint& mainBase) {
    Ref<WorkComponent> work = Owner().Get<WorkComponent>();
    // These cases hide the marker altogether, while a task that merely can't be ordered yet still
    // shows spriteNoResources.
    if (!CanReach(*work, mainBase) || !Level::Instance()->IsTaskAllowed(task)) {
        Hide();
        return;
    }
    bool available = task->IsTaskAvailable(levelObject);
    if (specialWorkerResourceNeeded) {
        Ref<NavGraphPoint> base = FindBasePoint(WorkerBasePointTag(workerResource));
        // For "HunterResource", some must be in stock, a point tagged "Hunter Base" must exist,
        // and CanReach must hold for it as well as for the main base.
        available = available && ResourceMarket::GetResource(workerResource) != 0 && base && CanReach(*work, *base);
    }
    spriteRenderer->SetSprite(available ? spriteAvailable : spriteNoResources);
    spriteRenderer->SetEnabled(true);
    // Runs on each refresh that finds the task available, not just the first.
    if (available && specialWorkerResourceNeeded) {
        SendAvailableNotices(*levelObject);
    }
}

void CheckTaskAvailable::OnOwnStateChanged() {
    // Reaching the final state ends the marker for good, since SwitchOff also stops later
    // refreshes from showing it.
    if (levelObject->CurrentStateName() == finalStateName) {
        SwitchOff();
    } else {
        UpdateState();
    }
}

void CheckTaskAvailable::TorchOn(int id) {
    // A marker authored with isLighted false stays hidden until the torch with its id is lit.
    if (id == torchID) {
        isLighted = true;
        UpdateState();
    }
}

void CheckTaskAvailable::ChangeWorkerResource(Ref<Resource> res) {
    workerResource = res;
    UpdateState();
}

}  // namespace Quorvel
