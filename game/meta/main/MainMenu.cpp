#include "engine/common/Cheats.h"
#include "game/Namespaces.h"
#include "platform/app/Application.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

/// The title screen's own buttons: the way out, and the version for testers.
class MainMenu final : public Behaviour {
public:
    static void Describe(Schema<MainMenu>& schema) {
        schema.Field("version", &MainMenu::_version);
        schema.Operation("Quit", &MainMenu::Quit);
    }

private:
    void HandleCreated() override {
        if (!_version) {
            return;
        }
        _version->Owner().SetActive(Cheats::Enabled());
        _version->SetText(Application::Version());
    }

    void Quit() { Application::Quit(); }

    Ref<Text> _version;
};

REGISTER_CLASS(MainMenu);

}  // namespace
}  // namespace Quorvel
