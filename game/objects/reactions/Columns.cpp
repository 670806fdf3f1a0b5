/*
 * Runs a puzzle in which levers flip columns between two states. When a lever's task completes, it
 * offers its ids to every column it found at the start, and each column flips itself if the id is
 * its own. The lever then asks all columns, not just those it moved, whether they are on, and adds
 * the prize if so.
 */
#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/Effects.h"
#include "game/objects/ListeningBehaviour.h"
#include "game/objects/reactions/Filters.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// A column of a bridge, which levers raise and lower.
class EpicColumn final : public Behaviour {
public:
    static void Describe(Schema<EpicColumn>& schema) {
        schema.Field("id", &EpicColumn::_id);
        schema.Field("state1", &EpicColumn::state1).Names(StatesListSelector);
        schema.Field("state2", &EpicColumn::state2).Names(StatesListSelector);
        schema.Field("isOn", &EpicColumn::isOn);
    }

    bool IsOn() const { return isOn; }

    void ChangeState(int id) {
        if (id == _id) {
            // The flag leads and the object's state follows it. Nothing here applies the state
            // before the first toggle, so isOn has to agree with the state that the object starts
            // in.
            isOn = !isOn;
            Owner().Get<LevelObject>()->SetState(isOn ? state2 : state1);
        }
    }

private:
    int _id = 0;
    std::string state1;  // off
    std::string state2;  // on
    bool isOn = false;
};

/// A lever that toggles some of the columns, and pays each time that leaves all of them on.
class CycleResourceModifier final : public Reaction<TaskInQueueEvent> {
public:
    static void Describe(Schema<CycleResourceModifier>& schema) {
        schema.Field("columnsIDList", &CycleResourceModifier::columnsIDList);
        schema.Field("cycleLeverTask", &CycleResourceModifier::cycleLeverTask).Required();
        schema.Field("winResource", &CycleResourceModifier::winResource).Required();
    }

private:
    void HandleStarted() override {
        Reaction::HandleStarted();
        // Gathered once, so a column that appears later is neither toggled nor counted.
        columns = World::FindAll<EpicColumn>();
    }

    void OnEvent(const TaskInQueueEvent& event) override {
        // Levers can share one task, so the initiator tells whose completion this is.
        if (!IsCompletionOf(event, cycleLeverTask) || event.Target()->Initiator() != levelObject) {
            return;
        }
        for (const Ref<EpicColumn>& column : columns) {
            // An id listed twice flips its column twice and leaves it as it was. With column 1 on
            // and 2 and 3 off, the list {2, 3} completes the bridge.
            for (int id : columnsIDList) {
                column->ChangeState(id);
            }
        }
        if (std::ranges::all_of(columns, [](const Ref<EpicColumn>& column) { return column->IsOn(); })) {
            AddOne(winResource);
            Log::Info("U build bridge");
        }
    }

    std::vector<int> columnsIDList;
    Ref<Task> cycleLeverTask;
    Ref<Resource> winResource;
    std::vector<Ref<EpicColumn>> columns;
};

REGISTER_CLASS(EpicColumn);
REGISTER_CLASS(CycleResourceModifier);

}  // namespace
}  // namespace Quorvel
