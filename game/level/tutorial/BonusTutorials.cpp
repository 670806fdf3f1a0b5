#include <algorithm>

#include "engine/game/tasks/TaskInQueue.h"
#include "game/level/bonuses/CooldownButton.h"
#include "game/level/tutorial/TutorialCues.h"
#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/layout/Box.h"

namespace Quorvel {
namespace {

/// Covers a bonus button while another is being introduced.
class BonusButtonLock final : public Behaviour {
public:
    static void Describe(Schema<BonusButtonLock>& schema) { schema.Field("panel", &BonusButtonLock::panel).Required(); }

    void SetIsLocked(bool locked) { panel->SetActive(locked); }

private:
    Ref<SceneObject> panel;
};

/// Introduces one bonus button: points at it, makes it ready and locks others. Its object goes when the button is used.
class BonusTutorial : public Behaviour {
public:
    static void Describe(Schema<BonusTutorial>& schema) { schema.Field("arrow", &BonusTutorial::arrow).Required(); }

protected:
    BonusTutorial(std::string buttonName, std::vector<std::string> othersToLock)
        : _buttonName(std::move(buttonName)), _othersToLock(std::move(othersToLock)) {}

    /// The interface may be made as late as the first frame, so the button is looked for at the end of that.
    virtual void OnButtonFound(SceneObject& button) = 0;

    void HandleStarted() override { StartRoutine(FindButton()); }

    void Reveal() {
        _introduced->SetActive(true);
        Listen(this, &BonusTutorial::OnBonusActivated);
        LockOthers(true);
        _bonuses->SetSiblingIndex(_bonuses->SiblingIndex() + 1);
        Vec2 button = Camera::Main()->ScreenToWorldPoint(Box::Of(*_introduced).ScreenRect().Center());
        arrow->SetPosition({button.x, button.y + arrowHeight, 0});
        DispatchCue<TutorialArrowPositionChangedEvent>(Owner());
        _introduced->Get<CooldownButton>()->ReduceCooldown();
    }

private:
    static constexpr float arrowHeight = 0.8f;  // world units

    Routine FindButton() {
        co_await EndOfFrame();
        _introduced = World::Find(_buttonName);
        _bonuses = _introduced->Parent();
        OnButtonFound(*_introduced);
    }

    void OnBonusActivated(const TutorialBonusActivatedEvent& event) {
        if (event.Target() == _introduced) {
            _bonuses->SetSiblingIndex(_bonuses->SiblingIndex() - 1);
            LockOthers(false);
            Owner().Destroy();
        }
    }

    void LockOthers(bool locked) {
        for (const std::string& name : _othersToLock) {
            _bonuses->FindChild(name)->Get<BonusButtonLock>()->SetIsLocked(locked);
        }
    }

    std::string _buttonName;
    std::vector<std::string> _othersToLock;
    Ref<SceneObject> arrow;
    Ref<SceneObject> _introduced;
    Ref<SceneObject> _bonuses;  // the parent of the buttons
};

/// Keeps its button hidden until a task starts.
class BonusTutorialOnTask : public BonusTutorial {
protected:
    using BonusTutorial::BonusTutorial;

    virtual void OnTaskStarted(const Ref<Task>& started) = 0;

    void StopWaiting() { StopListening(this, &BonusTutorialOnTask::OnTaskEvent); }

private:
    void OnButtonFound(SceneObject& button) override {
        button.SetActive(false);
        Listen(this, &BonusTutorialOnTask::OnTaskEvent);
    }

    void HandleDisabled() override { StopWaiting(); }

    void OnTaskEvent(const TaskInQueueEvent& event) {
        if (event.EventSubtype() == TaskManagerEventType::TaskStarted) {
            OnTaskStarted(event.Target()->GetTask());
        }
    }
};

/// Introduces "Adrenaline" at once.
class Level5Bonus final : public BonusTutorial {
public:
    Level5Bonus() : BonusTutorial("Adrenaline", {}) {}

private:
    void OnButtonFound(SceneObject&) override { Reveal(); }
};

/// Introduces "ObjectProduce" when the first of some tasks starts.
class Level7Bonus final : public BonusTutorialOnTask {
public:
    static void Describe(Schema<Level7Bonus>& schema) {
        schema.Base<BonusTutorial>();
        schema.Field("tasks", &Level7Bonus::tasks).Required();
    }

    Level7Bonus() : BonusTutorialOnTask("ObjectProduce", {"Adrenaline", "WorkSpeed"}) {}

private:
    void OnTaskStarted(const Ref<Task>& started) override {
        if (std::ranges::count(tasks, started) > 0) {
            StopWaiting();
            Reveal();
        }
    }

    std::vector<Ref<Task>> tasks;
};

/// Introduces "WorkSpeed" each time that a task starts, until the button is used.
class Level10Bonus final : public BonusTutorialOnTask {
public:
    static void Describe(Schema<Level10Bonus>& schema) {
        schema.Base<BonusTutorial>();
        schema.Field("task", &Level10Bonus::task).Required();
    }

    Level10Bonus() : BonusTutorialOnTask("WorkSpeed", {"Adrenaline", "ObjectProduce"}) {}

private:
    void OnTaskStarted(const Ref<Task>& started) override {
        if (started == task) {
            Reveal();
        }
    }

    Ref<Task> task;
};

REGISTER_CLASS(BonusButtonLock);
REGISTER_CLASS(Level5Bonus);
REGISTER_CLASS(Level7Bonus);
REGISTER_CLASS(Level10Bonus);

}  // namespace

REGISTER_CLASS(BonusArrow);

}  // namespace Quorvel
