/*
 * Plays short scripts against bosses built from YAML and checks the states they and their
 * surroundings pass through. In a script "set" puts an object into a state and "state" checks the
 * one it is in, with waits chosen to fall just before or after a configured time. Single scenarios
 * run as tables through PlayAll, while bosses that act by chance are played in loops that read the
 * state and branch on it.
 */
#include <gtest/gtest.h>

#include "engine/game/bonuses/Bonus.h"
#include "platform/content/ContentLibrary.h"
#include "tests/game/objects/ObjectCases.h"

namespace Quorvel {
namespace {

/// A mill whose goods wait to be fetched, with a water ball over it, and a hut; both can be ruined ("Done").
const std::string village =
    "{use: SimChore, name: Mill, at: [2, 0], LevelObjectPublicSetter: , ObjectProducerComponent: {componentStates: "
    "[{levelObjectStatesList: [Idle, Done], stateType: ContinuousProducingWithWaitGathering, time: 2, positions: [.], "
    "objects: "
    "[{producedObject: {use: Gem}}]}]}, children: [{use: SimThing, name: Ball, tag: WaterBall}]}, "
    "{use: SimThing, name: Hut, LevelObjectPublicSetter: }, ";

// The extra text lands inside the braces of ForestGod, so it has to be fields of that component.
// Left empty, it leaves a trailing comma, which YAML allows in a flow mapping.
std::string God(std::string_view more = "") {
    return fmt::format(
        "{{use: SimThing, name: God, LevelObject: {{currentStateName: Idle2}}, ForestGod: {{stunState1: Stun1, "
        "stunState2: Stun2, agro1state: Agro1, agro2state: Agro2, attack2state: Attack2, attack3state: Attack3, "
        "buildingDestroyState: Done, {}}}}}",
        more);
}

TEST(Bosses, TheForestGodStrikesOneTimeInThreeWhereGoodsAreFetched) {
    ObjectLevel level(village + God());
    int misses = 0;
    // Repeats until a strike has ruined the mill. At one strike in three, thirty gatherings
    // without one would come about five times in a million, (2/3)^30.
    for (int attempt = 0; attempt < 30 && level.StateOf("Mill") == "Idle"; ++attempt) {
        // The mill needs 2 seconds for a gem, so after 2.2 there is one to pick.
        level.Play("wait 2.2; pick Gem");
        if (level.StateOf("God") == "AgroBeforeAttack") {
            ++misses;
            level.Play("pause; wait 2.1; state God = Idle2; state Mill = Idle; resume");
        } else {
            // The ruin comes late: the mill is still Idle at the strike and Done 1.1 seconds on.
            // The hut, where nothing was fetched, keeps its state.
            level.Play(
                "state God = Attack2; destroy Ball; state Mill = Idle; wait 1.1; state Mill = Done; state Hut = A");
        }
    }
    EXPECT_EQ(level.StateOf("Mill"), "Done");
    EXPECT_GT(misses, 0);
    // The ruined mill still produces, as Done is among its producing states, but a god that is not
    // in Idle2 lets the gathering pass.
    level.Play("set God B; wait 2.2; pick Gem; state God = B");
}

TEST(Bosses, TheForestGodRuinsStunsAndBreaks) {
    // T1 is whole, being Idle, and T2 is not, so a stun brings out Sp1 and leaves Sp2 hidden. The
    // later blow therefore fells Log1 and then breaks T1, while Log2 and T2 stay in A.
    const std::string totems =
        "{use: SimThing, name: T1, LevelObject: {currentStateName: Idle}, WorkComponent: }, {use: SimThing, name: T2}, "
        "{use: SimThing, name: Log1}, {use: SimThing, name: Log2}, {name: Sp1, active: false}, "
        "{name: Sp2, active: false}, ";
    const std::string god =
        God("spirits1: [Lamp], spiritsTotems: [{obj1: Sp1, obj2: T1, obj3: Log1}, "
            "{obj1: Sp2, obj2: T2, obj3: Log2}]");
    PlayAll({
        {"all but what is being upgraded", village + "{use: SimThing, name: Shed, LevelObjectPublicSetter: }, " + God(),
         "set Shed Upgrade; set God Agro1; state Hut = Done; state Mill = Done; state Shed = Upgrade"},
        {"a stun lets out the spirits of whole and broken totems", totems + god,
         "set God Stun1; active Sp1 = true; active Sp2 = false; active Lamp = true"},
        {"only totems whose spirit is out are broken", totems + god,
         "set God Stun1; set God Agro2; wait 1.1; state Log1 = Fall; state Log2 = A; state T1 = Idle; wait 0.5;"
         "state T1 = Broken; state T2 = A"},
        {"a stray blow at no building", God(), "set God Attack2; wait 1.2; state God = Attack2"},
    });
}

TEST(Bosses, TheSpiritFleesFromPointToPointAndThenYields) {
    // Each teleport takes the next point, so three of them end at x = 3. The fourth finds no point
    // left: the spirit stays there, goes to Final and fires its event, which lights the Lamp.
    PlayAll({
        {"three points",
         "{name: P1, at: [1, 0]}, {name: P2, at: [2, 0]}, {name: P3, at: [3, 0]}, {use: SimThing, "
         "name: It, TreeSpirit: {points: [P1, P2, P3], teleportingState: Teleporting, "
         "stateAfterTeleporting: Grounded, defeatState: Final, event: {on: Lamp, call: SetActive, "
         "with: true}}}",
         "set It Teleporting; x It = 1; state It = Grounded; set It Teleporting; set It Teleporting; x It = 3;"
         "active Lamp = false; set It Teleporting; state It = Final; active Lamp = true; x It = 3"},
    });
}

TEST(Bosses, JackalsCastStormsWhileOneIsLeft) {
    // Enabling Go starts the fight. With J2 off the caster must be J1: it casts for 1 second, the
    // storm lasts 2, and after 1 more the next cast begins. "On" is quoted because some YAML
    // readers take it for a boolean.
    const std::string desert =
        "{use: SimThing, name: J1}, {use: SimThing, name: J2}, {use: SimThing, name: Storm}, {name: Epic, "
        "EpicLevel45: {jackals: [J1, J2], prepareAnubisState: B, idleAnubisState: C, desertStorm: Storm, "
        "stormStartState: 'On', stormStopState: Final, castTime: 1, stormTime: 2, timeBetweenStorms: 1}}, "
        "{name: Go, active: false, ActionOnEnable: {event: {on: Epic, call: StartEpic}}}";
    // Once the last jackal goes in mid-cast, bringing both back does not revive the fight. The
    // guardian reacts to a unit entering an area, so the unit must step out to 0 and return to 4
    // after the guardian is Idle again.
    PlayAll({
        {"cast, storm, rest, cast", desert,
         "off J2; on Go; state J1 = B; wait 1.1; state Storm = On; state J1 = C; wait 2; state Storm = Final;"
         "wait 1; state J1 = B"},
        {"one that goes while it casts is dropped", desert,
         "off J2; on Go; off J1; wait 1.1; state Storm = A; on J1; on J2; wait 4; state Storm = A; state J2 = A"},
        {"none to cast", desert, "off J1; off J2; on Go; wait 2; state Storm = A"},
        {"the guardian strikes at whoever comes while it rests",
         Area("Hand", 2, "AnubisHandAttack: {anubis: Anubis}") + Area("Head", 4, "AnubisHeadAttack: {anubis: Anubis}") +
             Body("use: SimThing") + "{use: SimThing, name: Anubis, LevelObject: {currentStateName: Idle}}",
         "move Unit 2; state Anubis = HandAttack; move Unit 4; state Anubis = HandAttack; set Anubis Idle;"
         "move Unit 0; move Unit 4; state Anubis = HeadAttack"},
    });
}

TEST(Bosses, TheCasterTurnsIdleTimeIntoOneOfThreeSpells) {
    const std::string caster =
        "{use: SimThing, name: It, Autolycus: {idleTime: 1, startCastTime: 0.5, bonuses: [Blessing, Boon, Curse]}}";
    // Lists the names in a fixed order, so the result can be compared with a vector directly.
    auto inForce = [](ObjectLevel& level) {
        std::vector<std::string> bonuses;
        for (const char* name : {"Blessing", "Boon", "Curse"}) {
            if (std::ranges::count(level.GetLevel()->GetBonuses<Bonus>(), ContentLibrary::Load<Bonus>(name)) > 0) {
                bonuses.emplace_back(name);
            }
        }
        return bonuses;
    };
    std::set<std::string> casts;
    ObjectLevel level(caster);
    for (int round = 0; round < 12; ++round) {
        // Idle time is 1 second: at 0.9 nothing has happened, at 1.1 the cast has begun but its
        // bonus, due 0.5 seconds later, has not.
        level.Play("set It Idle; wait 0.9; state It = Idle; wait 0.2");
        const std::string cast = level.StateOf("It");
        ASSERT_TRUE(cast == "Cast1" || cast == "Cast2" || cast == "Cast3") << cast;
        EXPECT_TRUE(inForce(level).empty());
        level.Play("wait 0.5");
        // The last digit picks the bonus: for Cast2, '2' - '1' is 1, which is Boon. The check
        // above keeps the index within the array.
        const char* bonus = std::array{"Blessing", "Boon", "Curse"}[cast.back() - '1'];
        EXPECT_EQ(inForce(level), std::vector<std::string>{bonus});
        casts.insert(cast);
        // Clears the bonus so the next round can again expect none during the cast.
        level.Play("end Blessing; end Boon; end Curse");
    }
    EXPECT_EQ(casts.size(), 3u);

    // Moved to B halfway through the idle time, the caster stays in B, yet a bonus arrives: 1.7
    // seconds have passed by then, more than the 1 + 0.5 it needs.
    level.Play("set It Idle; wait 0.5; set It B; wait 1.2; state It = B");
    EXPECT_EQ(inForce(level).size(), 1u) << "cast though called away";
}

}  // namespace
}  // namespace Quorvel
