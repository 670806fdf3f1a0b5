#include "engine/common/localization/LocalizedText.h"

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace Vorlune::Common {

REGISTER_CLASS(LocalizedText);

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Field("localizationKey", &LocalizedText::_localizationKey).Names(LocalizationKey);
    schema.Shorthand("localizationKey");
}

void LocalizedText::HandleCreated() {
    LocalizationManager::OnUpdateLocale().Add(this, &LocalizedText::UpdateText);
}

void LocalizedText::UpdateText() {
    Show(LocalizationManager::GetString(_localizationKey));
}

void LocalizedText::UpdateTextInEditor() {
    Show(LocalizationManager::GetStringInEditor(_localizationKey));
}

void LocalizedText::Show(std::string text) {
    // A table has one line for each text, so it writes a line break as a backslash and an n.
    Owner().Get<Text>()->SetText(ReplaceAll(std::move(text), "\\n", "\n"));
}

}  // namespace Vorlune::Common
