/*
 * Reads sample saves, writes them again and compares, to show that our files stay interchangeable
 * with those of another serialiser and that damaged ones are refused. SampleResult and
 * SampleProfile map the samples' member names to fields, and that one mapping serves both loading
 * and saving. The later tests build hostile input from good files: a list that unfolds to a huge
 * size, truncated files, and thousands of random mutations.
 */
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "engine/common/profiles/ProfileCollection.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"

namespace Vorlune::Common {
namespace {

using testing::ElementsAre;

// Not the name that the samples give it.
constexpr char Library[] = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The class and member names must match the samples exactly, for they are how the data is found.
// The library name need not: it differs from theirs, and the samples still load.
struct SampleResult final : Nrbf::Serializable {
    Nrbf::ClassName SavedClass() const override { return {"Profile.LevelResult", Library}; }
    void MapMembers(Nrbf::Members& members) override {
        members.Map("_levelName", level);
        members.Map("_complete", complete);
        members.Map("_starsCount", stars);
    }

    std::string level;
    bool complete = false;
    int stars = 0;
};

/// A member of each kind that the sample profiles have.
struct SampleProfile final : PlayerProfile {
    Nrbf::ClassName SavedClass() const override { return {"Profile.QuorvelPlayerProfile", Library}; }
    void MapMembers(Nrbf::Members& members) override {
        members.Map("_starsConsumed", starsConsumed);
        members.Map("_levelResults", results);
        // The spelling is the one in the files; correcting it would lose the amounts.
        members.Map("_peristentResources", amounts);
        members.Map("_achievements", achievements);
        // The base class adds its own members, such as the player's name and the volumes, without
        // which those would be neither read nor saved.
        PlayerProfile::MapMembers(members);
    }

    int starsConsumed = 0;
    std::deque<SampleResult> results;
    std::vector<PeristentResource> amounts;
    std::vector<std::string> achievements;
};

std::string Sample(const std::string& name) {
    // The path is relative, so the tests must run from the folder that contains 'tests'.
    return Files::Read("tests/saves/" + name);
}

template <class T>
T Loaded(std::string_view bytes) {
    T root;
    Nrbf::Load(bytes, root);
    return root;
}

/// Every member of every class in a file, with its type, and with the game's library under one name.
std::set<std::string> Declarations(std::string_view bytes) {
    // A set, because twelve level results declare the same members twelve times over and should
    // count once.
    std::set<std::string> lines;
    for (Nrbf::Graph graph = Nrbf::Read(bytes); const auto& [id, object] : graph.objects) {
        // Only instances of classes have named members; the other objects of the graph are passed
        // over.
        const auto* instance = std::get_if<Nrbf::Instance>(&object);
        if (!instance) {
            continue;
        }
        for (const auto& [name, type] : instance->layout->members) {
            const auto& owner = instance->layout->className;
            std::string line =
                fmt::format("{} of {}: {} {} {} {} of {}", owner.name, owner.library, name, int(type.kind),
                            int(type.primitive), type.className.name, type.className.library);
            // Replaces just the four letters 'Game', so 'Game, Version' becomes 'Quorvel,
            // Version'. It repeats because a line can name the library twice, for the owner and
            // for the member's type, and it ends because the new name does not contain what is
            // searched for.
            for (size_t at; (at = line.find("Game, ")) != std::string::npos;) {
                line.replace(at, 4, "Quorvel");
            }
            lines.insert(line);
        }
    }
    return lines;
}

TEST(SaveFiles, AnotherSerialisersProfileIsReadAndSurvivesOurSave) {
    auto read = Loaded<SampleProfile>(Sample("Veteran.profile"));
    // The second profile has been through our own writer, so a value lost in saving fails the same
    // checks as one lost in reading.
    for (const SampleProfile& veteran : {read, Loaded<SampleProfile>(Nrbf::Save(read))}) {
        EXPECT_EQ(veteran.PlayerName(), "Veteran");
        EXPECT_FALSE(veteran.Fullscreen());
        EXPECT_EQ(veteran.SoundVolume(), 0.25f);
        EXPECT_EQ(veteran.MusicVolume(), 0.75f);
        EXPECT_EQ(veteran.starsConsumed, 4);
        EXPECT_THAT(veteran.achievements, ElementsAre("QV_COMPLETE_LEVEL_10"));
        ASSERT_EQ(veteran.amounts.size(), 2);
        EXPECT_EQ(veteran.amounts[0].Name(), "Stars");
        EXPECT_EQ(veteran.amounts[0].Count(), 12.5f);
        ASSERT_EQ(veteran.results.size(), 12);
        EXPECT_EQ(veteran.results[10].level, "Level 11");
        EXPECT_EQ(veteran.results[10].stars, 3);
        EXPECT_TRUE(veteran.results[10].complete);
        EXPECT_FALSE(veteran.results[11].complete);
    }
}

TEST(SaveFiles, OursDeclareTheSameClassesMembersAndTypesAsTheSamples) {
    auto collection = Loaded<ProfileCollection>(Sample("profiles.collection"));
    EXPECT_EQ(collection.ActiveProfileName(), "Veteran");
    EXPECT_THAT(collection.ProfileNames(), ElementsAre("Fresh", "Veteran"));
    // The collection must agree in both directions. The profile is only a subset, since
    // SampleProfile does not map everything that the sample has; what it does write must be
    // declared as there.
    EXPECT_EQ(Declarations(Nrbf::Save(collection)), Declarations(Sample("profiles.collection")));

    auto veteran = Loaded<SampleProfile>(Sample("Veteran.profile"));
    EXPECT_THAT(Declarations(Nrbf::Save(veteran)), testing::IsSubsetOf(Declarations(Sample("Veteran.profile"))));
}

TEST(SaveFiles, AFileOfAnotherClassIsRefused) {
    EXPECT_THROW(Loaded<ProfileCollection>(Sample("Fresh.profile")), Nrbf::FormatError);
    EXPECT_THROW(PlayerProfile::Load(Sample("profiles.collection")), Nrbf::FormatError);
}

TEST(SaveFiles, ASmallFileCannotUnfoldIntoAHugeList) {
    ProfileCollection collection;
    collection.ProfileNames().resize(10'000);
    collection.ProfileNames()[0] = std::string(50'000, 'x');
    Nrbf::Graph graph = Nrbf::Read(Nrbf::Save(collection));
    for (auto& [id, object] : graph.objects) {
        if (auto* names = std::get_if<Nrbf::Array>(&object)) {
            for (auto& [index, name] : names->items) {
                // Each entry becomes the same as the first, so the list stands for 10,000 times
                // 50,000, or 500,000,000, letters. The loader must refuse it instead of building
                // it.
                name = names->items[0];
            }
        }
    }
    EXPECT_THROW(Loaded<ProfileCollection>(Nrbf::Write(graph)), Nrbf::FormatError);
}

void Mutate(std::string& bytes, RandomSequence& random) {
    using namespace std::string_view_literals;
    // The suffix 'sv' keeps the whole length of the strings with zero bytes, which would otherwise
    // end at the first zero.
    constexpr std::string_view Extremes[] = {"\xff\xff\xff\x7f", "\xff\xff\xff\xff", "\0\0\0\x80"sv, "\0\0\0\0"sv};
    // The upper end of Range is excluded, so this is always an index into a string that is not
    // empty.
    auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    int at = anywhere();
    switch (random.Range(0, 5)) {
        case 0: bytes[at] ^= static_cast<char>(1 << random.Range(0, 8)); break;
        case 1: bytes[at] = static_cast<char>(random.Range(0, 24)); break;  // a record, a type or an identifier
        // Near the end fewer than four bytes are left to replace, and the file grows: at the last
        // byte, one is replaced by four.
        case 2: bytes.replace(at, 4, Extremes[random.Range(0, 4)]); break;
        case 3: bytes.erase(at, random.Range(1, 9)); break;
        // Copies up to nine bytes from one place to another, which can repeat pieces of valid
        // data.
        default: bytes.insert(at, bytes.substr(anywhere(), 9));
    }
}

template <class T>
void Damage(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string sample = Sample(name);
    // Each shorter beginning must be refused, even the one that lacks only the last byte.
    for (size_t length = 0; length < sample.size(); ++length) {
        EXPECT_THROW(Loaded<T>(sample.substr(0, length)), Nrbf::FormatError) << length;
    }

    constexpr int Mutants = 3000;
    int refused = 0;
    for (int seed = 0; seed < Mutants; ++seed) {
        // One seed for each mutant, so the number in a failure message is enough to make the same
        // file again.
        RandomSequence random(seed);
        std::string bytes = sample;
        for (int count = random.Range(1, 4); count > 0; --count) {
            Mutate(bytes, random);
        }
        T root;
        try {
            Nrbf::Load(bytes, root);
        } catch (const Nrbf::FormatError&) {
            ++refused;
            continue;
        }
        // A mutant that loads may hold odd values, but they must be stable: saved, loaded and
        // saved again, they give the same bytes.
        std::string saved = Nrbf::Save(root);
        T again = Loaded<T>(saved);
        EXPECT_EQ(Nrbf::Save(again), saved) << seed;
    }
    // Both ends are checked so that neither path above went unused: some mutants are refused and
    // some load.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Mutants);
}

TEST(SaveFiles, EveryTruncationAndMutationGivesAProfileOrACleanError) {
    Damage<ProfileCollection>("profiles.collection");
    Damage<SampleProfile>("Fresh.profile");
    Damage<SampleProfile>("Veteran.profile");
}

}  // namespace
}  // namespace Vorlune::Common
