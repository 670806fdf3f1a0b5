#pragma once

#include <functional>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class InputField;
class Button;
}  // namespace Platform

namespace Telvane::EditionsUpgrade {

class AgePopup;

/// The advertising of the free edition. It is local: it keeps the privacy flags that the player's age sets, and shows
/// nothing that comes from elsewhere.
class AdvertisingSdk {
public:
    struct Flags {
        bool ageRestricted = false;  // the player is a child: nothing may be aimed at them
        bool consent = false;
        bool doNotSell = false;
    };

    static void SetIsAgeRestrictedUser(bool restricted);
    static void SetHasUserConsent(bool consent);
    static void SetDoNotSell(bool doNotSell);
    static void Initialize();

    static Flags GetFlags();
    static bool IsInitialized();
};

/// The advertising's own pop-up that asks the player's age before anything else of the game can be used.
class AgePopup final : public Behaviour {
public:
    static void Describe(Schema<AgePopup>& schema);

    /// Shows the pop-up; `answer` runs once the player has confirmed an age.
    void Ask(std::function<void(int age)> answer);

private:
    void HandleCreated() override;

    /// Takes only digits, and lets the player confirm only an age that can be.
    void CheckAge();
    void Confirm();

    Ref<InputField> _ageField;
    Ref<Button> _confirmButton;
    std::function<void(int)> _answer;
};

}  // namespace Telvane::EditionsUpgrade
