#pragma once

#include "engine/utils/singleton/SceneSingleton.h"
#include "game/Namespaces.h"

namespace Platform {
class Text;
}

namespace Quorvel {

/// The menu's greeting, which names the player.
class PlayerName final : public SceneSingleton<PlayerName> {
public:
    static void Describe(Schema<PlayerName>& schema);

    void UpdatePlayerName();

private:
    void HandleCreated() override;
    void Init() override;

    std::string _helloTextKey;
    std::string _changePlayerTextKey;
    std::string _helloText;  // with the placeholder "%PLAYER_NAME%"
    Ref<Text> _text;
};

}  // namespace Quorvel
