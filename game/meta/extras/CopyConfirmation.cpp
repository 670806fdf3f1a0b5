/*
 * Runs the question and the failure notice in one window by swapping two groups of buttons and the
 * text. Show stores the path first, because both texts and the derived class's Copy read it.
 */
#include "game/meta/extras/CopyConfirmation.h"

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

void CopyConfirmation::Describe(Schema<CopyConfirmation>& schema) {
    schema.Base<Window>();
    schema.Field("text", &CopyConfirmation::_text).Required();
    schema.Field("localeKey", &CopyConfirmation::_localeKey).Names("text");
    schema.Field("failedKey", &CopyConfirmation::_failedKey).Names("text");
    schema.Field("askButtons", &CopyConfirmation::_askButtons).Required();
    schema.Field("failedButtons", &CopyConfirmation::_failedButtons).Required();
    schema.Operation("Ok", &CopyConfirmation::Ok);
}

void CopyConfirmation::Show(const std::filesystem::path& path) {
    _documentPath = path;
    _askButtons->SetActive(true);
    _failedButtons->SetActive(false);
    ShowText(_localeKey);
    Window::Show();
}

void CopyConfirmation::Ok() {
    // Copy returns a reason only on failure, so an empty result means success and closes the
    // window.
    if (!Copy()) {
        Close();
        return;
    }
    _askButtons->SetActive(false);
    _failedButtons->SetActive(true);
    ShowText(_failedKey);
}

void CopyConfirmation::ShowText(std::string_view key) {
    // Line breaks are expanded before the path goes in; otherwise a folder such as D:\new would be
    // split at its "\n".
    const std::string text = ReplaceAll(LocalizationManager::GetString(key), "\\n", "\n");
    _text->SetText(ReplaceAll(text, "%PATH%", _documentPath.string()));
}

}  // namespace Quorvel
