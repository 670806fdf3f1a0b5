/*
 * Moves scene objects under its own object's canvas, which draws through the main camera; all the
 * setters go through SetTransformToCanvas.
 */
#include "game/editions/FixUIPellam.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Box.h"

namespace Telvane::EditionsUpgrade {

REGISTER_CLASS(FixUIPellam);

void FixUIPellam::HandleCreated() {
    Owner().Get<Canvas>()->SetCamera(Camera::Main());
}

void FixUIPellam::SetTaskMarkObj(SceneObject& taskMark) const {
    SetTransformToCanvas(taskMark);
    taskMark.SetAsFirstSibling();
}

// Set after the task mark, the progress lies behind it, since the latest caller becomes the first
// sibling.
void FixUIPellam::SetProgressObj(SceneObject& progress) const {
    SetTaskMarkObj(progress);
}

void FixUIPellam::SetTransformToCanvas(SceneObject& obj) const {
    obj.SetParent(&Owner(), SceneObject::Keep::LocalPlace);
    obj.SetLocalScale(Vec3(1));
    Box::Of(obj).SetAnchoredPosition({0, 0});
}

}  // namespace Telvane::EditionsUpgrade
