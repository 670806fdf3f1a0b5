#pragma once

#include <string>
#include <vector>

#include "engine/game/level/LevelCondition.h"
#include "engine/utils/tags/TagCollection.h"
#include "game/Namespaces.h"

namespace Vorlune::Game {
class Task;
}

namespace Quorvel {

/// One step of a level's tutorial. It opens when its trigger completes.
class Tutorial final : public LevelCondition {
public:
    enum class Position { Left = 0, Right = 1 };

    static void Describe(Schema<Tutorial>& schema);

    /// Keys of the string table.
    const std::string& Text() const { return _text; }
    const std::string& SpeakerText() const { return _speakerText; }

    /// Without one, the panel keeps the speaker that it has.
    const Ref<Sprite>& Image() const { return GetSprite(); }

    Position GetPosition() const { return _position; }
    void SetPosition(Position position) { _position = position; }

    /// What the arrows point at: the level objects that have all of these, or a part of the interface.
    const TagCollection& GetTagCollection() const { return _tagCollection; }

    /// The only tasks that can be ordered while the step is open; with none, all can.
    const std::vector<Ref<Task>>& RestrictedTasks() const { return _restrictedTasks; }
    const Ref<BaseTrigger>& CloseTrigger() const { return _closeTrigger; }

private:
    std::string _text;
    std::string _speakerText;
    Position _position = Position::Left;
    TagCollection _tagCollection;
    std::vector<Ref<Task>> _restrictedTasks;
    Ref<BaseTrigger> _closeTrigger;
};

enum class TutorialEventType { Show = 0, Hide = 1 };

/// The target is the step's index in the level's list.
struct TutorialEvent final : BaseEvent<TutorialEventType, int> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
