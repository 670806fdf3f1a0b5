#include "engine/common/localization/LocalizedText.h"

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/Schema.h"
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
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) {
        text.replace(at, 2, "\n");
    }
    Owner().Get<Text>()->SetText(std::move(text));
}

}  // namespace Vorlune::Common
