/*
 * Keeps two records in the profile: one for the piece, under the set's name and the level's
 * number, and one that counts the set. At the start the piece's record decides whether the object
 * stays. A click writes both if the piece is new, tells the listeners and removes the object.
 */
#include "game/meta/finds/MetaObject.h"

#include "game/level/QuorvelLevel.h"
#include "game/level/Sounds.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

ClassWide<std::string> currentSet;

}  // namespace

REGISTER_CLASS(MetaObject);

void MetaObject::Describe(Schema<MetaObject>& schema) {
    schema.Field("hobResource", &MetaObject::hobResource).Required();
    schema.Field("dontDissapearIfCollected", &MetaObject::dontDissapearIfCollected);
    schema.Field("sound", &MetaObject::sound);
}

const std::string& MetaObject::CurrentHobResourseName() {
    return *currentSet;
}

void MetaObject::HandleStarted() {
    levelNum = QuorvelLevelConfig::Current()->LevelNum();
    fullName = hobResource->Name() + levelNum;
    *currentSet = hobResource->Name();
    // The set's name is stored before this, so HiddenObjectLabel can read it even when the object
    // goes at once.
    if (IsCollected() && !dontDissapearIfCollected) {
        Owner().Destroy();
    }
}

void MetaObject::HandleMouseDown() {
    Ref<Level> level = Level::Instance();
    if (!level->Started() || level->Complete() || level->Paused()) {
        return;
    }
    Instantiate(ContentLibrary::LoadTemplate("HOB_PS"), nullptr, Owner().Position());
    PlaySoundOf(*this, sound);

    const std::string& set = hobResource->Name();
    if (!IsCollected()) {  // one kept after it was found counts towards its set once
        ResourceMarket::SavePersistentResource(fullName, 1);
        ResourceMarket::SavePersistentResource(set, ResourceMarket::GetPersistentResource(set) + 1);
    }
    // Comes after the saves, since HiddenObjectWindow reads the count while it handles this. A
    // piece that was kept and is clicked again raises it too, with the count unchanged.
    HiddenObjectFoundHandler.Raise(set);
    Owner().Destroy();
}

bool MetaObject::IsCollected() const {
    return ResourceMarket::HavePersistentResource(fullName, 1);
}

}  // namespace Quorvel
