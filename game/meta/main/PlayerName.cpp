/*
 * Builds the greeting from the active profile's player name and two localized texts. `Init`
 * fetches the Text component and the first text, so it must have run before `UpdatePlayerName`; a
 * change of language runs it again.
 */
#include "game/meta/main/PlayerName.h"

#include "engine/common/localization/LocalizationManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/core/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

REGISTER_CLASS(PlayerName);

void PlayerName::Describe(Schema<PlayerName>& schema) {
    schema.Field("helloTextKey", &PlayerName::_helloTextKey).Names("text");
    schema.Field("changePlayerTextKey", &PlayerName::_changePlayerTextKey).Names("text");
}

void PlayerName::HandleCreated() {
    SceneSingleton::HandleCreated();
    LocalizationManager::OnUpdateLocale().Add(this, &PlayerName::Init);
}

void PlayerName::Init() {
    _text = Owner().Get<Text>();
    // What the player typed is shown as typed: a name is never read as markup.
    _text->SetPlain(true);
    _helloText = LocalizationManager::GetString(_helloTextKey);
    UpdatePlayerName();
}

void PlayerName::UpdatePlayerName() {
    std::string name = QuorvelPlayerProfile::Active()->PlayerName();
    // "Hello, %PLAYER_NAME%!" for a player called Ann gives "Hello, Ann!", then a space and the
    // second text. That text is looked up on each call, while the first is kept from `Init`.
    _text->SetText(ReplaceAll(_helloText, "%PLAYER_NAME%", name) + " " +
                   LocalizationManager::GetString(_changePlayerTextKey));
}

}  // namespace Quorvel
