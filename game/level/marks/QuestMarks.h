/*
 * Declares the two sides of quest marks: a component that says where and in which states its level
 * object wants a mark, and a drawer that keeps the icons of one kind. ChangeStateHandler ties them
 * together, as drawers subscribe to it when they accept an object.
 */
#pragma once

#include <vector>

#include "engine/game/objects/LevelObject.h"
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/Namespaces.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// Asks for a quest mark or a question mark over its level object.
class QuestObjectComponent final : public Behaviour {
public:
    static void Describe(Schema<QuestObjectComponent>& schema);

    const LevelObjectStatesList& HideInStates() const { return hideInStates; }
    Vec3 Offset() const { return offset; }
    const Ref<LevelObject>& GetLevelObject() const { return levelObject; }

    bool IsQuestionMark() const { return isQuestionMark; }
    void SetIsQuestionMark(bool question) { isQuestionMark = question; }

    bool IsActive() const { return isActive; }
    // Setting the value it already has raises nothing.
    void SetIsActive(bool active);

    /// With whether the mark is to be seen.
    Hook<Ref<QuestObjectComponent>, bool> ChangeStateHandler;

private:
    void HandleStarted() override { StartRoutine(JoinDrawers()); }
    void HandleDestroyed() override;
    void HandleGizmos() override;

    Routine JoinDrawers();
    void OnLevelObjectEvent(const LevelObjectEvent& event);
    void AnnounceState();

    LevelObjectStatesList hideInStates;
    // Added to the object's position as it is, without the object's rotation.
    Vec3 offset;
    bool isQuestionMark = false;

    // Empty until the wait in JoinDrawers is over.
    Ref<LevelObject> levelObject;
    // Changed by SetIsActive alone; AnnounceState raises the hook without touching it.
    bool isActive = false;
};

/// Draws the marks of the quest objects of one kind.
class QuestMarkDrawer final : public Behaviour {
public:
    static void Describe(Schema<QuestMarkDrawer>& schema);

    // Ignores an object of the other kind. Call it once per object, since each call adds another
    // icon.
    void AddToList(QuestObjectComponent& questObject);
    void Remove(QuestObjectComponent& questObject);

private:
    struct Mark {
        Identity questObject;
        Ref<SceneObject> icon;
    };

    void OnQuestObjectChangeState(Ref<QuestObjectComponent> questObject, bool isActive);

    Ref<SceneObject> questIcon;
    bool _isQuestionMark = false;

    std::vector<Mark> existingMarks;
};

}  // namespace Quorvel
