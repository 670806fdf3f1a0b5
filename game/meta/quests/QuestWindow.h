#pragma once

#include "game/meta/quests/QuestTable.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Picture;
class Text;
}  // namespace Platform

namespace Quorvel {

/// The map's window about one quest: what it asks, how far the player is, and what the stage pays.
class QuestWindow final : public Behaviour {
public:
    static void Describe(Schema<QuestWindow>& schema);

    void Show(Ref<Platform::Sprite> iconSprite, Ref<QuestTable> quest);

private:
    Ref<Platform::Picture> icon;
    Ref<Platform::Picture> progressBar;
    Ref<Platform::Text> descriptionLabel;
    Ref<Platform::Text> progressLabel;
    Ref<Platform::Text> rewardLabel;
};

}  // namespace Quorvel
