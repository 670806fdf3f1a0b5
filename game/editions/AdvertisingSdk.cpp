/*
 * Keeps the privacy flags in one shared state, and runs the pop-up that asks for an age. Starting
 * the advertising logs the flags as they stand, so they have to be set before it. The pop-up does
 * not touch the flags: it hands the age to the callback given to `Ask`, and the caller draws the
 * conclusions.
 */
#include "game/editions/AdvertisingSdk.h"

#include <algorithm>
#include <charconv>

#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Telvane::EditionsUpgrade {
namespace {

constexpr int oldestAge = 120;

struct SdkState {
    AdvertisingSdk::Flags flags;
    bool initialized = false;
};

ClassWide<SdkState> sdk;

/// None for a text that is not an age.
std::optional<int> AgeOf(std::string_view text) {
    int age = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), age);
    // The whole text has to be a number from 1 to `oldestAge`: "12a" stops the parser early and is
    // refused, and so are "0" and "121".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || age < 1 || age > oldestAge) {
        return std::nullopt;
    }
    return age;
}

}  // namespace

void AdvertisingSdk::SetIsAgeRestrictedUser(bool restricted) {
    sdk->flags.ageRestricted = restricted;
}

void AdvertisingSdk::SetHasUserConsent(bool consent) {
    sdk->flags.consent = consent;
}

void AdvertisingSdk::SetDoNotSell(bool doNotSell) {
    sdk->flags.doNotSell = doNotSell;
}

void AdvertisingSdk::Initialize() {
    sdk->initialized = true;
    Log::Info("Advertising starts: age restricted {}, consent {}, do not sell {}", sdk->flags.ageRestricted,
              sdk->flags.consent, sdk->flags.doNotSell);
}

AdvertisingSdk::Flags AdvertisingSdk::GetFlags() {
    return sdk->flags;
}

bool AdvertisingSdk::IsInitialized() {
    return sdk->initialized;
}

REGISTER_CLASS(AgePopup);

void AgePopup::Describe(Schema<AgePopup>& schema) {
    schema.Field("ageField", &AgePopup::_ageField).Required();
    schema.Field("confirmButton", &AgePopup::_confirmButton).Required();
    schema.Operation("CheckAge", &AgePopup::CheckAge);
    schema.Operation("Confirm", &AgePopup::Confirm);
}

void AgePopup::HandleCreated() {
    CheckAge();
}

void AgePopup::Ask(std::function<void(int age)> answer) {
    _answer = std::move(answer);
    _ageField->SetText("");
    Owner().SetActive(true);
    _ageField->Focus();
}

void AgePopup::CheckAge() {
    std::string text = _ageField->GetText();
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    if (text != _ageField->GetText()) {
        _ageField->SetText(text);
    }
    _confirmButton->SetInteractable(AgeOf(text).has_value());
}

void AgePopup::Confirm() {
    // Reads the field afresh. Without a valid age the pop-up stays open and keeps its callback.
    std::optional<int> age = AgeOf(_ageField->GetText());
    if (!age) {
        return;
    }
    Owner().SetActive(false);
    // Taking the callback out first makes it run at most once for each `Ask`, and a new `Ask` made
    // from inside it keeps its own callback.
    if (std::function<void(int)> answer = std::exchange(_answer, nullptr)) {
        answer(*age);
    }
}

}  // namespace Telvane::EditionsUpgrade
