#include <string_view>

#include "engine/common/localization/LocalizationManager.h"
#include "game/editions/AdvertisingSdk.h"
#include "game/editions/EditionSwitches.h"
#include "game/level/windows/Window.h"
#include "platform/content/Schema.h"
#include "platform/core/Hook.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace Telvane::EditionsUpgrade {
namespace {

/// The publisher's page of games in the store.
constexpr std::string_view developerPage = "https://play.example.org/store/apps/dev?id=example-publisher";

}  // namespace

/// The publisher's own privacy window: its accept button lets the player in, as the advertising's age pop-up does.
class PrivacyWindowNardex final : public Behaviour {
public:
    static void Describe(Schema<PrivacyWindowNardex>& schema) {
        schema.Operation("Agree", &PrivacyWindowNardex::Agree);
    }

    Hook<> OnAccept;

private:
    void Agree() { OnAccept.Raise(); }
};

/// Holds back what may be used only once the player's privacy is settled: at the first launch until the age is given,
/// later not at all.
class PrivacyPolicyManager final : public Behaviour {
public:
    static constexpr std::string_view PrivacyAcceptedKey = "PrivacyAcceptedKey";

    static void Describe(Schema<PrivacyPolicyManager>& schema) {
        schema.Field("blockedObjects", &PrivacyPolicyManager::_blockedObjects);
        schema.Field("privacyWindowNardex", &PrivacyPolicyManager::_privacyWindowNardex).Required();
        schema.Field("agePopup", &PrivacyPolicyManager::_agePopup).Required();
        schema.Operation("ShowPrivacyWindow", &PrivacyPolicyManager::ShowPrivacyWindow);
        schema.Operation("ShowNardexPrivacy", &PrivacyPolicyManager::ShowNardexPrivacy);
        schema.Operation("UnlockBlockedObjects", &PrivacyPolicyManager::UnlockBlockedObjects);
    }

    void ShowPrivacyWindow() { ShowVantuPrivacy(); }
    void ShowNardexPrivacy() { _privacyWindowNardex->Owner().SetActive(true); }

    void UnlockBlockedObjects() {
        SetAccepted(true);
        for (const Ref<SceneObject>& blocked : _blockedObjects) {
            blocked->SetActive(true);
        }
    }

private:
    void HandleCreated() override {
        if (Accepted()) {
            UnlockBlockedObjects();
        } else {
            ShowVantuPrivacy();
        }
        _privacyWindowNardex->OnAccept.Add(this, &PrivacyPolicyManager::UnlockBlockedObjects);
    }

    void ShowVantuPrivacy() {
        _agePopup->Ask([this](int age) {
            AdvertisingSdk::SetIsAgeRestrictedUser(age < 13);
            AdvertisingSdk::SetHasUserConsent(age > 15);
            AdvertisingSdk::SetDoNotSell(age < 16);
            AdvertisingSdk::Initialize();
            UnlockBlockedObjects();
        });
    }

    static bool Accepted() { return Preferences::GetInt(PrivacyAcceptedKey) > 0; }

    static void SetAccepted(bool accepted) {
        Preferences::SetInt(PrivacyAcceptedKey, accepted ? 1 : 0);
        Preferences::Save();
    }

    std::vector<Ref<SceneObject>> _blockedObjects;
    Ref<PrivacyWindowNardex> _privacyWindowNardex;
    Ref<AgePopup> _agePopup;
};

/// Opens the publisher's terms or privacy policy from a link in the text of its privacy window.
class HyperLinkNardexOpen final : public Behaviour {
public:
    static constexpr std::string_view TosLink = "https://example.org/publisher/terms";
    static constexpr std::string_view PrivacyLink = "https://example.org/publisher/privacy";

    static void Describe(Schema<HyperLinkNardexOpen>& schema) {
        schema.Field("text", &HyperLinkNardexOpen::text).Required();
    }

private:
    void HandlePointerClick(const PointerEvent&) override {
        std::optional<Text::Link> link = text->LinkAt(Input::PointerPosition());
        if (!link) {
            return;
        }
        std::string_view address = link->id == "url1" ? TosLink : link->id == "url2" ? PrivacyLink : "";
        if (address.empty()) {
            return;  // an unknown link leads nowhere, and does not look as if it had been followed
        }
        text->SetLinkColor(*link, Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
        Screen::Get().OpenAddress(address);
    }

    Ref<Text> text;
};

/// Opens the publisher's games in the store, from a corner of the screen that no notch hides.
class GamesNardexLink final : public GoogleAndAppStoreOnly {
public:
    static void Describe(Schema<GamesNardexLink>& schema) {
        schema.Base<GoogleAndAppStoreOnly>();
        schema.Field("googlePlayLink", &GamesNardexLink::_googlePlayLink);
        schema.Field("safeAreaFix", &GamesNardexLink::_safeAreaFix);
        schema.Field("buttonOnLeftSide", &GamesNardexLink::_buttonOnLeftSide);
        schema.Field("cannotOpenWindow", &GamesNardexLink::_cannotOpenWindow);
        schema.Field("cannotOpenText", &GamesNardexLink::_cannotOpenText);
        schema.Field("cannotOpenKey", &GamesNardexLink::_cannotOpenKey).Names("text");
        schema.Operation("OpenOurGames", &GamesNardexLink::OpenOurGames);
    }

    /// Where no browser takes the address, the player is told, and given it to type elsewhere.
    void OpenOurGames() {
        if (Screen::Get().OpenAddress(_googlePlayLink) || !_cannotOpenWindow) {
            return;
        }
        if (_cannotOpenText) {
            _cannotOpenText->SetPlain(true);
            _cannotOpenText->SetText(
                ReplaceAll(LocalizationManager::GetString(_cannotOpenKey), "{0}", _googlePlayLink));
        }
        _cannotOpenWindow->Show();
    }

private:
    void HandleStarted() override {
        if (_safeAreaFix) {
            _offset = Box::Of(Owner()).AnchoredPosition();
            ApplySafeArea(Screen::Get().SafeArea());
        }
    }

    void HandlePhysicsStep() override {
        if (Rect safeArea = Screen::Get().SafeArea(); _safeAreaFix && safeArea != _lastSafeArea) {
            ApplySafeArea(safeArea);
        }
    }

    /// The safe area is in pixels, the button's place in the units of its canvas.
    void ApplySafeArea(const Rect& safeArea) {
        _lastSafeArea = safeArea;
        const Vec2 screen(Screen::Size());
        const Vec2 inset = _buttonOnLeftSide ? Vec2(safeArea.min.x, safeArea.max.y - screen.y) : safeArea.max - screen;
        Ref<Canvas> canvas = FindCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        Box::Of(Owner()).SetAnchoredPosition(_offset + inset / scale);
    }

    Ref<Canvas> FindCanvas() const {
        for (Ref<SceneObject> object = &Owner(); object; object = object->Parent()) {
            if (Ref<Canvas> canvas = object->Get<Canvas>()) {
                return canvas;
            }
        }
        return nullptr;
    }

    std::string _googlePlayLink{developerPage};
    Ref<Quorvel::Window> _cannotOpenWindow;  // may be empty
    Ref<Text> _cannotOpenText;
    std::string _cannotOpenKey;  // "{0}" stands for the address
    bool _safeAreaFix = true;
    bool _buttonOnLeftSide = true;
    Rect _lastSafeArea;
    Vec2 _offset;
};

REGISTER_CLASS(PrivacyWindowNardex);
REGISTER_CLASS(PrivacyPolicyManager);
REGISTER_CLASS(HyperLinkNardexOpen);
REGISTER_CLASS(GamesNardexLink);

}  // namespace Telvane::EditionsUpgrade

namespace Quorvel {

/// A plain button to the publisher's games in the store.
class OurGamesButton final : public Behaviour {
public:
    static void Describe(Schema<OurGamesButton>& schema) { schema.Operation("OpenURL", &OurGamesButton::OpenURL); }

private:
    void OpenURL() { Screen::Get().OpenAddress(developerPage); }
};

REGISTER_CLASS(OurGamesButton);

}  // namespace Quorvel
