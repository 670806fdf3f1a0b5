/*
 * Takes YAML text through the content system and looks at the live objects, assets and faults that
 * come out. The small classes at the top describe their fields to a Schema and are registered by
 * name, which is how the YAML in `market` and in the tests can refer to them. Most tests hand a
 * scene text and a map of files to a TestApp and then inspect what it built; the others compare
 * reported mistakes with their file and line. Tracer keeps a record of hooks across calls, and
 * Take returns it and starts it afresh.
 */
#include <gmock/gmock.h>

#include "platform/content/CallList.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The values leave gaps on purpose of the test: Sour is third in the list but has the value 4, so
// a name read from YAML has to give the enumerator's value and not its position.
enum class Flavour { None = -1, Sweet = 0, Sour = 4 };

// Left open for derivation, because Berry extends it. A `ripensInto` of the same class lets an
// asset refer to itself, as Apple does in `market`.
struct Fruit : Asset {
    static void Describe(Schema<Fruit>& schema) {
        schema.Field("flavour", &Fruit::flavour);
        schema.Field("ripensInto", &Fruit::ripensInto);
    }

    Flavour flavour = Flavour::None;
    Ref<Fruit> ripensInto;
};
REGISTER_CLASS(Fruit);

// The call to Base brings in the fields of Fruit, so YAML for a Berry may also write `flavour`.
// Because `seeds` is required, leaving it out is a mistake even though the member has a default of
// 0.
struct Berry final : Fruit {
    static void Describe(Schema<Berry>& schema) {
        schema.Base<Fruit>();
        schema.Field("seeds", &Berry::seeds).Required();
    }

    int seeds = 0;
};
REGISTER_CLASS(Berry);

// With a key and a shorthand together, a list of portions can be written as a map: `{Apple: 5}`
// becomes one Portion with fruit Apple and count 5. The key also decides how an override merges,
// since an entry with a new fruit is added beside those of the template.
struct Portion {
    static void Describe(Schema<Portion>& schema) {
        schema.Field("fruit", &Portion::fruit);
        schema.Field("count", &Portion::count);
        schema.Key("fruit");
        schema.Shorthand("count");
    }

    Ref<Fruit> fruit;
    int count = 1;
};

struct Basket final : Behaviour {
    static void Describe(Schema<Basket>& schema) {
        // The check reads the member and not the node, so it depends on the weight having been
        // stored before it runs. The node serves to place the message at the line where the value
        // was written.
        schema.Field("weight", &Basket::weight).Check([](Basket& basket, const Node& value) {
            if (basket.weight < 0) {
                value.Expected("a weight of 0 or more");
            }
        });
        schema.Field("label", &Basket::label);
        // Brands listed here become known names for the whole content, and `likes` below has to
        // match one of them. `Own` passes because the Stall template declares it, while `Foreign`
        // is declared nowhere and is reported.
        schema.Field("brands", &Basket::brands).Declares("brand");
        schema.Field("likes", &Basket::likes).Names("brand");
        schema.Field("portions", &Basket::portions);
        schema.Field("best", &Basket::best);
        schema.Field("berry", &Basket::berry);
        schema.Field("lid", &Basket::lid);
        schema.Field("next", &Basket::next);
        schema.Field("onWeighed", &Basket::onWeighed);
        // Operations can be called by name from a call list in YAML. The parameter type decides
        // how `with` is read: for SetLid the word `Pole` is looked up as an object.
        schema.Operation("SetWeight", &Basket::SetWeight);
        schema.Operation("SetLid", &Basket::SetLid);
    }

    void SetWeight(float value) { weight = value; }
    void SetLid(Ref<SceneObject> object) { lid = object; }

    float weight = 1;
    std::string label;
    std::vector<std::string> brands;
    std::string likes;
    std::vector<Portion> portions;
    Ref<Fruit> best;
    Ref<Berry> berry;
    Ref<SceneObject> lid;
    Ref<Basket> next;
    // Invoke supplies a float, and a call written without `with` receives it. That is how `{call:
    // Basket.SetWeight}` ends up storing the invoked number.
    CallListOf<float> onWeighed;
};
REGISTER_CLASS(Basket);

struct PriceTag final : Behaviour {
    static void Describe(Schema<PriceTag>& schema) {
        schema.Field("price", &PriceTag::price);
        schema.Field("label", &PriceTag::label);
        schema.Shorthand("price");
    }

    int price = 0;
    std::string label;
};
REGISTER_CLASS(PriceTag);

const TestApp::ContentFiles market = {
    {"assets/fruit/Apple.yaml", "{class: Fruit, flavour: Sour, ripensInto: Apple}"},
    {"assets/Currant.yaml", "{params: {seeds: 9}, class: Berry, seeds: $seeds}"},
    {"templates/Stall.yaml", R"(
        params: {weight: required, fruit: Apple, label: "${fruit} stall", best: , more: }
        Basket:
          weight: $weight
          label: $label
          best: $best
          brands: [Own, $more...]
          portions: {$fruit: 2}
          lid: Lid
          onWeighed: [{on: Lid, call: SetActive, with: false}, {call: Basket.SetWeight}, {call: SetLid, with: Pole}]
        children: [{name: Roof, children: [{name: Lid}]}, {name: Pole}])"},
    {"templates/CurrantStall.yaml", "{use: Stall, with: {weight: 3, fruit: Currant}}"}};

// Corner goes through two templates. Its weight of 7 replaces the 3 that CurrantStall would pass
// on to Stall, `brands+` appends C to Own where a plain `brands` would replace the list, and
// Apple: 5 joins the template's Currant: 2 to make two portions. Sign gets sibling index 2 because
// the template's Roof and Pole come first.
TEST(Content, TemplatesTakeArgumentsAndOverrides) {
    TestApp app(R"(
        places: {square: [4, 5]}
        objects:
          - {use: Stall, with: {weight: 2, more: [A, B]}}
          - use: CurrantStall
            name: Corner
            at: square
            with: {weight: 7}
            Basket: {portions: {Apple: 5}, brands+: [C], next: Stall}
            override: {Lid: {scale: [2, 3], children: [{name: Knob}]}}
            children: [{name: Sign}])",
                market);
    Ref<Basket> stall = app.Get<Basket>("Stall");
    Ref<Basket> corner = app.Get<Basket>("Corner");

    EXPECT_EQ(stall->label, "Apple stall");
    EXPECT_THAT(stall->brands, ElementsAre("Own", "A", "B"));
    EXPECT_EQ(stall->lid, app.Find("Stall/Roof/Lid"));
    EXPECT_EQ(corner->weight, 7);
    EXPECT_EQ(corner->Owner().Position(), Vec3(4, 5, 0));
    EXPECT_THAT(corner->brands, ElementsAre("Own", "C"));
    ASSERT_EQ(corner->portions.size(), 2u);
    EXPECT_EQ(corner->portions[0].fruit->Name(), "Currant");
    EXPECT_EQ(corner->portions[1].count, 5);
    EXPECT_EQ(corner->next, stall);
    EXPECT_EQ(corner->lid->LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(corner->lid->Child(0).Path(), "Corner/Roof/Lid/Knob");
    EXPECT_EQ(app.Find("Sign")->SiblingIndex(), 2);
}

// The template writes the bare number 12 and the scene writes a map. The shorthand has to be
// expanded to `price: 12` before the two are merged, or the price would fall back to 0.
TEST(Content, AnOverrideKeepsWhatTheTemplateWroteInShort) {
    TestApp app("objects: [{use: Dear, PriceTag: {label: Mine}}]", {{"templates/Dear.yaml", "PriceTag: 12"}});

    EXPECT_EQ(app.Get<PriceTag>("Dear")->price, 12);
    EXPECT_EQ(app.Get<PriceTag>("Dear")->label, "Mine");
}

// Loading a name twice gives the same instance, and the YAML alias `*own` gives B the very asset
// that A holds. Using Currant with arguments makes an asset with its own values: seeds becomes 4
// in place of the default 9.
TEST(Content, AssetsAreSharedPolymorphicAndMayStandInPlace) {
    TestApp app(R"(
        objects:
          - {name: A, Basket: {best: Apple, berry: &own {name: Wild, seeds: 2}}}
          - {name: B, Basket: {best: *own, berry: {use: Currant, with: {seeds: 4}, flavour: Sweet}}})",
                market);
    Ref<Basket> a = app.Get<Basket>("A");
    Ref<Basket> b = app.Get<Basket>("B");

    EXPECT_EQ(a->best, ContentLibrary::Load<Fruit>("Apple"));
    EXPECT_EQ(a->best->ripensInto, a->best);
    EXPECT_EQ(a->best->flavour, Flavour::Sour);
    EXPECT_EQ(b->best, a->berry);
    EXPECT_EQ(b->best->Name(), "Wild");
    EXPECT_EQ(b->berry->seeds, 4);
    EXPECT_EQ(b->berry->flavour, Flavour::Sweet);
    EXPECT_THROW(ContentLibrary::Load<Fruit>("Pear"), ContentError);
}

TEST(Content, ACopyRefersIntoItselfAndIsFilledBeforeItsHooksRun) {
    TestApp app("objects: [{name: Maker, at: [1, 1], Basket: {next: {use: CurrantStall, Tracer: }}}]", market);
    Ref<Basket> original = app.Get<Basket>("Maker")->next;
    EXPECT_EQ(Tracer::Take(), "");
    // This handler runs inside the copy's Created hook, so it proves that the position and the
    // inner references were already set by then.
    Tracer::On("CurrantStall.Created", [](Tracer& tracer) {
        EXPECT_EQ(tracer.Owner().Position(), Vec3(5, 5, 0));
        EXPECT_TRUE(tracer.Owner().Get<Basket>()->lid->IsWithin(tracer.Owner()));
    });

    Ref<Basket> copy = Instantiate(original, app.Find("Maker"), Vec3(5, 5, 0));
    // Added after the calls from the content, this one also runs after them. Those hide Lid, store
    // 12 as the weight and make Pole the lid, so the path noted here ends in Pole. The original
    // keeps its weight of 3 and its visible Lid.
    copy->onWeighed.Add(copy.Get(), [copy](float) { Tracer::Note(copy->lid->Path()); });
    copy->onWeighed.Invoke(12);

    EXPECT_EQ(Tracer::Take(), "CurrantStall.Created CurrantStall.Enabled Maker/CurrantStall/Pole");
    EXPECT_EQ(copy->weight, 12);
    EXPECT_FALSE(app.Find("Roof/Lid")->ActiveSelf());
    EXPECT_EQ(original->weight, 3);
    EXPECT_TRUE(original->lid->ActiveSelf());
}

TEST(Content, AMistakeGivesFileLineAndWhatWasExpected) {
    TestApp::ContentFiles files = market;
    files["templates/Loop.yaml"] = "children: [{use: Loop}, {use: Loop}]";
    files["templates/Spiral.yaml"] =
        R"({params: {n: 1}, Basket: {lid: {use: Spiral, with: {n: $n}}, next: {use: Spiral, with: {n: $n}}}})";
    files["assets/Rotten.yaml"] = "class: Fruit\nflavour: Foul";
    const std::pair<std::string, std::string> cases[] = {
        {"{Basket: {weight: heavy}}", "Test.yaml:3: expected a number, found 'heavy'"},
        {"{Basket: {weight: -1}}", "Test.yaml:3: expected a weight of 0 or more"},
        {"{Basket: {wieght: 1}}", "Test.yaml:3: expected one of the keys (enabled, weight,"},
        {"{Basket: 3}", "Test.yaml:3: expected a map"},
        {"{Bucket: }", "Test.yaml:3: expected a behaviour class, found 'Bucket'"},
        {"{at: [1, 2, 3, 4]}", "Test.yaml:3: expected a list of 2 or 3 numbers"},
        {"{at: nowhere}", "Test.yaml:3: expected numbers or the name of a place"},
        {"{at: [1, 2], at: [1, 2]}", "Test.yaml:3: 'at' is written twice"},
        {"{Basket: {lid: Hat}}", "Test.yaml:3: there is no object 'Hat'"},
        {"{Basket: {lid: X}, children: [{name: X}, {name: X}]}", "Test.yaml:3: several objects"},
        {"{Basket: {next: Fine}}", "Test.yaml:3: 'Fine' has no Basket"},
        {"{Basket: {berry: Apple}}", "Test.yaml:3: expected a Berry, but 'Apple' is a Fruit"},
        {"{Basket: {berry: {flavour: Sour}}}", "Test.yaml:3: expected a value for 'seeds'"},
        {"{Basket: {best: Rotten}}", "assets/Rotten.yaml:2: expected one of None, Sweet, Sour, found 'Foul'"},
        {"{Basket: {onWeighed: {call: Spill}}}", "Test.yaml:3: 'Object' has no operation Spill"},
        {"{Basket: {onWeighed: {call: SetLid}}}", "Test.yaml:3: expected an argument for SetLid"},
        {"{use: Stall}", "Test.yaml:3: expected 'weight' among the arguments"},
        {"{use: CurrantStall, with: {colour: red}}", "Test.yaml:3: there is no parameter 'colour'"},
        {"{use: CurrantStall, override: {Door: }}", "Test.yaml:3: expected one 'Door'"},
        {"{use: CurrantStall, without: [Pole]}", "templates/Stall.yaml:10: there is no object 'Pole'"},
        {"{use: Loop}", "templates/Loop.yaml:1: 'Loop' uses itself"},
        {"{use: Spiral}", "templates/Spiral.yaml:1: this is made from itself without end"},
        {"&a [*a]", "Test.yaml:3: an alias cannot"},
        {"{name: [}", "Test.yaml:3: "},
        {std::string(5000, '['), "Test.yaml:3: "}};
    for (const auto& [object, mistake] : cases) {
        TestApp app("objects:\n  - {name: Fine, Tracer: }\n  - " + object, files);
        EXPECT_THAT(app.TakeFaults(), ElementsAre(HasSubstr(mistake)));
        EXPECT_EQ(Tracer::Take(), "");
    }
}

// The expected path of Basket is that of this source file from the root of the sources, so moving
// the file means changing the text here.
TEST(Content, AClassSaysWhereItIsWritten) {
    EXPECT_EQ(RegisteredClass::Named("Basket")->SourceFile(), "tests/platform/content/ContentTest.cpp");
    EXPECT_EQ(RegisteredClass::Named("SpriteRenderer")->SourceFile(), "platform/render/SpriteRenderer.cpp");
}

TEST(ContentCheck, ReportsEveryMistakeOnceAndTheUnusedBehaviours) {
    TestApp::ContentFiles files = market;
    files["scenes/One.yaml"] = "objects: [{use: Bad}, {use: Bad}, {Basket: {likes: Own}}, {Basket: {likes: Foreign}}]";
    files["templates/Bad.yaml"] = "Basket: {weight: x}\nlayer: 40";
    TestApp app(TestApp::Options{files});

    ContentReport report = CheckContent(ContentLibrary::Get());

    EXPECT_THAT(report.mistakes, ElementsAre("scenes/One.yaml:1: there is no brand 'Foreign'",
                                             "templates/Bad.yaml:1: expected a number, found 'x'",
                                             "templates/Bad.yaml:2: expected a layer from 0 to 31, found '40'"));
    EXPECT_THAT(report.unusedBehaviours, AllOf(Contains("Tracer"), Not(Contains("Basket"))));
}

}  // namespace
}  // namespace Platform
