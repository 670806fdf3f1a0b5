/*
 * Ties a privacy window, and the button that opens it, to the analytics service. The window offers
 * its three actions as named operations for the authored content to call, and asks for the online
 * services when it starts.
 */
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/OnlineServices.h"
#include "platform/ui/controls/Button.h"

namespace Telvane::EditionsUpgrade {

/// Lets the player read the privacy page, and stop or restart the data collection for the rest of the run.
class DataPrivacyWindow final : public Behaviour {
public:
    static void Describe(Schema<DataPrivacyWindow>& schema) {
        schema.Operation("OpenDataPrivacy", &DataPrivacyWindow::OpenDataPrivacy);
        schema.Operation("DisableAnalytics", &DataPrivacyWindow::DisableAnalytics);
        schema.Operation("EnableAnalytics", &DataPrivacyWindow::EnableAnalytics);
    }

private:
    void HandleStarted() override {
        if (Ref<BoxCollider2D> collider = Owner().Get<BoxCollider2D>()) {
            collider->SetEnabled(false);
        }
        // Does not wait for the services, unlike `AnalyticsManager::StartServices`.
        OnlineServices::Start();
    }

    void OpenDataPrivacy() { Screen::Get().OpenAddress(Analytics::privacyAddress); }
    // Nothing is saved here, and `AnalyticsManager` turns the collection on whenever its start of
    // the services succeeds, so the choice ends with the run.
    void DisableAnalytics() { Analytics::StopDataCollection(); }
    void EnableAnalytics() { Analytics::StartDataCollection(); }
};

/// Opens the privacy window.
class DataPrivacyButton final : public Behaviour {
public:
    static void Describe(Schema<DataPrivacyButton>& schema) {
        schema.Field("dataPrivacyWindow", &DataPrivacyButton::_dataPrivacyWindow).Required();
        schema.Field("button", &DataPrivacyButton::_button);
    }

private:
    void HandleCreated() override {
        // An authored button comes first. Otherwise this object must carry one, because the next
        // step uses it without a test.
        if (!_button) {
            _button = Owner().Get<Button>();
        }
        _button->onClick.Add(this, [this] { _dataPrivacyWindow->Owner().SetActive(true); });
    }

    Ref<DataPrivacyWindow> _dataPrivacyWindow;
    Ref<Button> _button;
};

REGISTER_CLASS(DataPrivacyWindow);
REGISTER_CLASS(DataPrivacyButton);

}  // namespace Telvane::EditionsUpgrade
