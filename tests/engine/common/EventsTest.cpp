/*
 * Pins down how events reach their listeners, using a small bell event whose target is the bell's
 * number. The first tests cover the event bus: order, removal, exceptions and cleaning up. Then
 * come listeners tied to a handler object, and triggers that count fitting events. Order is
 * checked through Tracer notes or a recorder's own list, and taking either one empties it for the
 * next check.
 */
#include <gtest/gtest.h>

#include "engine/common/events/EventDispatcherBehaviour.h"
#include "engine/common/triggers/Trigger.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Vorlune::Common {
namespace {

enum class BellEventType { Rung, Cracked };

struct BellEvent final : BaseEvent<BellEventType, int> {
    using BaseEvent::BaseEvent;
};

using BellListener = EventRecorder<BellEvent>;

void Ring(int bell, BellEventType how = BellEventType::Rung) {
    Dispatch(BellEvent(how, bell));
}

auto Noting(std::string who) {
    return [who](const BellEvent& event) { Tracer::Note(who + std::to_string(event.Target())); };
}

// While bell 1 is being delivered, the first listener removes one listener, destroys another, adds
// a third and rings bell 2. The inner ring is delivered in full before the outer one goes on, and
// reaches those who listen by then: last and added. The outer one still reaches the removed
// listener, which is alive, but neither the destroyed nor the added one.
TEST(EventBus, DeliversDepthFirstToThoseWhoListenedWhenItStarted) {
    TestApp app;
    std::unique_ptr<BellListener> removed;
    std::unique_ptr<BellListener> destroyed;
    std::unique_ptr<BellListener> added;
    BellListener first([&](const BellEvent& event) {
        if (event.Target() == 1) {
            StopListening(removed.get(), &BellListener::OnEvent);
            destroyed.reset();
            added = std::make_unique<BellListener>(Noting("added"));
            Ring(2);
        }
    });
    removed = std::make_unique<BellListener>(Noting("removed"));
    destroyed = std::make_unique<BellListener>(Noting("destroyed"));
    BellListener last(Noting("last"));

    Ring(1);
    Ring(3);

    EXPECT_EQ(Tracer::Take(), "last2 added2 removed1 last1 last3 added3");
}

TEST(EventBus, OfTwoRegistrationsOnlyTheLaterCanBeRemoved) {
    TestApp app;
    BellListener listener;
    // The recorder already registered itself when it was made, so this is a second registration
    // and one ring arrives twice.
    EventManager::Instance()->AddEventListener(&listener, &BellListener::OnEvent);
    Ring(1);
    EXPECT_EQ(listener.Take(), "Rung Rung");

    StopListening(&listener, &BellListener::OnEvent);
    // This second call removes nothing: the recorder's own registration still hears the next ring.
    StopListening(&listener, &BellListener::OnEvent);
    Ring(1);
    EXPECT_EQ(listener.Take(), "Rung");
}

TEST(EventBus, AListenerThatThrowsEndsThatDeliveryOnly) {
    TestApp app;
    BellListener touchy([](const BellEvent& event) {
        if (event.EventSubtype() == BellEventType::Cracked) {
            throw std::runtime_error("cracked");
        }
    });
    BellListener after;
    EXPECT_THROW(Ring(1, BellEventType::Cracked), std::runtime_error);
    Ring(1);
    // The recorder made after the throwing one never got the Cracked event, yet the next ring
    // reaches it as usual.
    EXPECT_EQ(after.Take(), "Rung");
}

TEST(EventBus, DoesNotGrowWithListenersThatAreGone) {
    TestApp app;
    for (int level = 0; level < 20; ++level) {
        BellListener listeners[5];
        // Each round's five listeners unregister as they go out of scope; if they stayed, the
        // second round would count 10.
        EXPECT_EQ(EventManager::Instance()->RegistrationCount(), 5u);
    }
}

TEST(EventDispatcherBehaviour, DropsAListenerWithItsHandler) {
    struct Tower final : EventDispatcherBehaviour<BellEventType, Tower> {
        using EventDispatcherBehaviour::Dispatch;
    };
    TestApp app;
    Ref<Tower> tower = World::Create("Tower")->Add<Tower>();
    Ref<Tower> handler = World::Create("Handler")->Add<Tower>();
    // The note names the object that dispatched, so "Tower" shows that the sender is passed and
    // not the handler.
    Tower::AddListener(*handler, [](BellEventType, Tower& from) { Tracer::Note(from.Owner().Name()); });

    tower->Dispatch(BellEventType::Rung);
    handler->DestroyNow();
    tower->Dispatch(BellEventType::Rung);

    EXPECT_EQ(Tracer::Take(), "Tower");
    EXPECT_EQ(app.LogLines().back(), "Remove listener");
}

struct BellTrigger final : Trigger<BellEvent> {
    static void Describe(Schema<BellTrigger>& schema) {
        schema.Base<Trigger>();
        schema.Field("bell", &BellTrigger::bell);
    }

    bool EventFitsConditions(const BellEvent& event, const TriggerHandler<BellEvent>&) const override {
        return event.Target() == bell;
    }

    int bell = 1;
};
REGISTER_CLASS(BellTrigger);

TEST(Triggers, CountFittingEventsUntilCompleteAndAgainFromEachStart) {
    struct Case {
        std::string trigger;
        std::vector<int> rung;
        std::string announced;  // Update or Complete, by their first letters
    };
    const std::string both =
        "{class: MultiTrigger, triggers: [{class: BellTrigger, neededCount: 2}, {class: BellTrigger, bell: 2}]}";
    // In the first case bell 2 does not fit, two rings of bell 1 update, the next completes, and
    // the last is no longer announced. A needed count of 0 still waits for one fitting event. The
    // combined trigger completes once bell 1 has rung twice and bell 2 once, and announces no
    // progress of its parts.
    for (const Case& row : {Case{"{class: BellTrigger, neededCount: 3}", {1, 2, 1, 1, 1}, "UUC"},
                            Case{"{class: BellTrigger, neededCount: 0}", {}, ""},
                            Case{"{class: BellTrigger, neededCount: 0}", {1, 1}, "C"},
                            Case{"{class: BellTrigger, eventType: Cracked}", {1}, ""}, Case{both, {1, 2}, ""},
                            Case{both, {1, 2, 1, 2}, "C"}}) {
        TestApp app(TestApp::Options{{{"assets/Bells.yaml", row.trigger}}});
        Owned<ITriggerHandler> handler = ContentLibrary::Load<BaseTrigger>("Bells")->GetHandler();
        std::string announced;
        EventRecorder<TriggerHandlerEvent> recorder([&](const TriggerHandlerEvent& event) {
            // Other handlers, such as the parts of a MultiTrigger, may announce too; only the
            // outer one counts.
            if (event.Target() == handler.get()) {
                announced += NameOf(event.EventSubtype()).ends_with("Update") ? 'U' : 'C';
            }
        });
        // The second Start comes without a Stop between, and must count from zero again. After
        // Stop the rings announce nothing, but IsComplete keeps its last answer.
        for (bool listening : {true, true, false}) {
            listening ? handler->Start() : handler->Stop();
            for (int bell : row.rung) {
                Ring(bell);
            }
            EXPECT_EQ(std::exchange(announced, ""), listening ? row.announced : "") << row.trigger;
            EXPECT_EQ(handler->IsComplete(), row.announced.ends_with('C'));
        }
    }
}

}  // namespace
}  // namespace Vorlune::Common
