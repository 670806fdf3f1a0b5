/*
 * Gives testers a list of cheats on a canvas that outlasts its scene. The open button makes the
 * panel visible, the panel builds a line for each cheat when it first opens, and a click on a line
 * runs its cheat. The panel's `Open` and `Close` hooks hide the open button and bring it back. A
 * change of the active scene only updates which lines are shown.
 */
#include "engine/utils/singleton/ApplicationSingleton.h"
#include "game/editions/ProjectCheats.h"
#include "platform/app/Scenes.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Hook.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace Telvane::EditionsUpgrade {

/// The testers' canvas, which outlasts every scene. The first one stays.
class CheatsCanvas final : public Behaviour {
private:
    void HandleCreated() override;
};

namespace {

ClassWide<Ref<CheatsCanvas>> _instance;

}  // namespace

void CheatsCanvas::HandleCreated() {
    // Without this test, coming back to a scene that holds a canvas would add another one.
    if (*_instance) {
        Owner().Destroy();
        return;
    }
    *_instance = this;
    World::KeepAcrossScenes(Owner());
}

/// One line of the panel: a cheat's title on the button that runs it.
class CheatView final : public Behaviour {
public:
    static void Describe(Schema<CheatView>& schema) {
        schema.Field("titleText", &CheatView::_titleText).Required();
        schema.Field("cheatExecuteButton", &CheatView::_cheatExecuteButton).Required();
    }

    const std::shared_ptr<ICheat>& Info() const { return _info; }

    void Initialize(std::shared_ptr<ICheat> cheat) {
        // Sharing ownership keeps the cheat alive as long as its line, whatever becomes of the
        // list it came from.
        _info = std::move(cheat);
        _titleText->SetText(_info->Title());
        _cheatExecuteButton->onClick.Add(this, [this] { _info->Execute(); });
    }

private:
    Ref<Text> _titleText;
    Ref<Button> _cheatExecuteButton;
    std::shared_ptr<ICheat> _info;
};

/// Lists the cheats that make sense in the scene in view.
class CheatsPanel final : public Behaviour {
public:
    static void Describe(Schema<CheatsPanel>& schema) {
        schema.Field("viewPrefab", &CheatsPanel::_viewPrefab).Required();
        schema.Field("panel", &CheatsPanel::_panel).Required();
        schema.Field("closePanelButton", &CheatsPanel::_closePanelButton).Required();
        schema.Field("viewsParent", &CheatsPanel::_viewsParent).Required();
        schema.Operation("SetVisible", &CheatsPanel::SetVisible);
    }

    Hook<> Open;
    Hook<> Close;

    // The open button and the close button both come through here, so the hooks are raised either
    // way. The lines are up to date before `Open` is raised.
    void SetVisible(bool visible) {
        _panel->SetActive(visible);
        if (visible) {
            OnOpen();
            Open.Raise();
        } else {
            Close.Raise();
        }
    }

private:
    void HandleEnabled() override {
        _closePanelButton->onClick.Add(this, [this] { SetVisible(false); });
        // Has no effect until the first opening has filled `_views`.
        Scenes::Get().ActiveSceneChanged.Add(this, [this](const std::string&) { RefreshViews(); });
    }

    // Mirrors `HandleEnabled`, so that enabling the panel again does not leave handlers from the
    // last time.
    void HandleDisabled() override {
        _closePanelButton->onClick.Remove(this);
        Scenes::Get().ActiveSceneChanged.Remove(this);
    }

    void OnOpen() {
        // The lines are made once and afterwards only shown or hidden, so a cheat that joins the
        // list later gets no line. While the list is empty, each opening asks for it again.
        if (_views.empty()) {
            for (std::shared_ptr<ICheat>& cheat : ProjectCheats().GetCheats()) {
                Ref<CheatView> view = Instantiate(_viewPrefab, _viewsParent);
                view->Initialize(cheat);
                view->Owner().SetActive(cheat->IsExecutable());
                _views.push_back(view);
            }
        }
        RefreshViews();
    }

    void RefreshViews() {
        for (const Ref<CheatView>& view : _views) {
            view->Owner().SetActive(view->Info()->IsExecutable());
        }
    }

    Ref<CheatView> _viewPrefab;
    Ref<SceneObject> _panel;
    Ref<Button> _closePanelButton;
    Ref<SceneObject> _viewsParent;
    std::vector<Ref<CheatView>> _views;
};

/// Opens the cheats panel, and stays out of sight while it is open.
class OpenCheatsPanelButton final : public Behaviour {
public:
    static void Describe(Schema<OpenCheatsPanelButton>& schema) {
        schema.Field("button", &OpenCheatsPanelButton::_button).Required();
        schema.Field("cheatsPanel", &OpenCheatsPanelButton::_cheatsPanel).Required();
    }

private:
    // These handlers are added at creation and stay while the object is hidden: it has to hear
    // `Close` in order to come back.
    void HandleCreated() override {
        _cheatsPanel->Open.Add(this, [this] { Owner().SetActive(false); });
        _cheatsPanel->Close.Add(this, [this] { Owner().SetActive(true); });
        _button->onClick.Add(this, [this] { _cheatsPanel->SetVisible(true); });
    }

    Ref<Button> _button;
    Ref<CheatsPanel> _cheatsPanel;
};

REGISTER_CLASS(CheatsCanvas);
REGISTER_CLASS(CheatView);
REGISTER_CLASS(CheatsPanel);
REGISTER_CLASS(OpenCheatsPanelButton);

}  // namespace Telvane::EditionsUpgrade
