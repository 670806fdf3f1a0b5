#pragma once

#include <string>

#include "engine/game/level/LevelCondition.h"
#include "game/Namespaces.h"

namespace Quorvel {

/// One line of a level's story. It comes up when its trigger first counts, or with no trigger after the briefing.
class Dialog final : public LevelCondition {
public:
    /// Lines at `Default` take the two sides in turn.
    enum class Position { Default = 0, Left = 1, Right = 2 };

    static void Describe(Schema<Dialog>& schema);

    /// A key of the string table.
    const std::string& Text() const { return _text; }

    /// Without one, the side keeps the speaker that it has.
    const Ref<Sprite>& Image() const { return _image; }

    Position GetPosition() const { return _position; }
    void SetPosition(Position position) { _position = position; }

private:
    Position _position = Position::Default;
    std::string _text;
    Ref<Sprite> _image;
};

enum class DialogEventType { Show = 0, Hide = 1 };

/// The target is the dialog's index in the level's list.
struct DialogEvent final : BaseEvent<DialogEventType, int> {
    using BaseEvent::BaseEvent;
};

}  // namespace Quorvel
