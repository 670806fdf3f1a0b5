/*
 * Copies an object tree in two passes. CopyStructure creates the objects and their behaviours
 * below Backstage and pairs them with their originals in the Copier; the fields are copied after
 * that, so that references within the tree can be turned to the copies. The finished copy moves to
 * its parent last.
 */
#include "platform/content/Instantiate.h"

#include "platform/content/ClassInfo.h"
#include "platform/content/Copier.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

struct CopiedBehaviour {
    const ClassInfo& info;
    const Behaviour& original;
    Behaviour& copy;
};

void CopyStructure(const SceneObject& original, SceneObject& copy, Copier& copier,
                   std::vector<CopiedBehaviour>& behaviours) {
    copier.Pair(original, copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& owned : original.Behaviours()) {
        const Behaviour& behaviour = *owned;
        const RegisteredClass* registered = RegisteredClass::Of(typeid(behaviour));
        if (!registered) {
            throw std::logic_error(behaviour.LogName() + " cannot be copied: its class is not registered");
        }
        copy.Attach(registered->Create<Behaviour>());
        copier.Pair(behaviour, *copy.Behaviours().back());
        behaviours.push_back({registered->Info(), behaviour, *copy.Behaviours().back()});
    }
    for (int i = 0; i < original.ChildCount(); ++i) {
        CopyStructure(original.Child(i), *World::Create(original.Child(i).Name(), &copy), copier, behaviours);
    }
}

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, std::optional<Vec3> position) {
    Ref<SceneObject> copy = World::Create(original->Name(), &World::Get().Backstage());
    Copier copier;
    std::vector<CopiedBehaviour> behaviours;
    CopyStructure(*original, *copy, copier, behaviours);
    // A field may refer to an object that was copied later than its own, so all pairs must be
    // known before this loop.
    for (auto [info, from, to] : behaviours) {
        copier.Fill(to);
        // A dynamic_cast to void gives the address of the whole object, whatever base it is
        // reached through.
        info.Copy(dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from), copier);
    }
    if (position) {
        // The move below keeps the local place, so a world position is first brought into the
        // parent's space.
        copy->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
    }
    copy->SetParent(parent, SceneObject::Keep::LocalPlace);
    return copy;
}

}  // namespace Platform
