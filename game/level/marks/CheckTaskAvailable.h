#pragma once

#include "game/level/marks/TaskMarker.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

/// Shows over an object that can be reached whether its task can be ordered now or something is missing.
class CheckTaskAvailable final : public TaskMarker {
public:
    static void Describe(Schema<CheckTaskAvailable>& schema);

    static std::string_view WorkerBasePointTag(Ref<Resource> workerRes);

    void ChangeWorkerResource(Ref<Resource> res);

private:
    void Init() override;
    void Hide() override { spriteRenderer->SetEnabled(false); }
    bool IsHiddenAnyway() const override { return !isLighted; }
    void ShowFor(const NavGraphPoint& mainBase) override;
    void OnOwnStateChanged() override;

    void TorchOn(int id);

    Ref<Sprite> spriteAvailable;
    Ref<Sprite> spriteNoResources;
    Ref<SpriteRenderer> spriteRenderer;
    std::string finalStateName;
    bool isLighted = true;
    int torchID = 0;
    bool specialWorkerResourceNeeded = false;  // only such markers tell the tutorial of their task
    Ref<Resource> workerResource;
};

}  // namespace Quorvel
