/*
 * Checks that reading and writing an object graph are exact inverses, on sample files and on a
 * message built by hand, and that malformed input is refused with a fitting error. The helpers
 * build the bytes: Message puts a header and an end mark around the records, and ObjectArray
 * starts an array whose items must follow it.
 */
#include <gmock/gmock.h>

#include "platform/storage/Files.h"
#include "platform/storage/nrbf/Graph.h"

namespace Platform::Nrbf {
namespace {

using namespace std::string_literals;

// Copies the bytes in memory order, which matches the format's little-endian numbers on a
// little-endian machine.
std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Message(const std::string& records) {
    // The s suffix keeps the zero byte, which a plain literal would lose. The first number names
    // the root, so the records must define object 1.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

std::string ObjectArray(int32_t id, int32_t length) {
    return "\x10" + Int(id) + Int(length);
}

TEST(NrbfGraph, WritesAnotherSerialisersFilesBackByteForByte) {
    for (const char* name : {"profiles.collection", "Fresh.profile", "Veteran.profile"}) {
        std::string sample = Files::Read("tests/saves/"s + name);
        EXPECT_EQ(Write(Read(sample)), sample) << name;
    }
}

TEST(NrbfGraph, KeepsBoxedNumbersCyclesAndRunsOfNullsThatTheSamplesLack) {
    // The length adds up as one character, 2'000'000'000 nulls, a reference, one null and another
    // reference. Nulls are not stored, so three items remain, and the first reference has index
    // 2'000'000'001.
    std::string bytes = Message(ObjectArray(1, 2'000'000'004) + "\x08\x03é" + "\x0e" + Int(2'000'000'000) + "\x09" +
                                Int(1) + "\x0a\x09" + Int(2) + "\x0f" + Int(2) + Int(2) + "\x07wxyz");
    Graph graph = Read(bytes);
    const auto& items = std::get<Array>(graph.objects.at(graph.root)).items;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(std::get<Primitive>(items.at(0)).bytes, "é");
    EXPECT_EQ(std::get<ObjectId>(items.at(2'000'000'001)), graph.root);
    EXPECT_EQ(Write(graph), bytes);
}

TEST(NrbfGraph, RefusesWhatAFileCannotBackUp) {
    std::string nested;
    // Each array holds the next as its single item, so 99'999 levels meet the depth limit.
    for (int id = 1; id < 100'000; ++id) {
        nested += ObjectArray(id, 1);
    }
    struct Case {
        std::string records;
        const char* error;
    };
    for (const auto& [records, error] : {
             Case{"", "a reference to no object"},
             {ObjectArray(1, 1) + "\x09" + Int(7), "a reference to no object"},
             {ObjectArray(1, 1) + "\x06" + Int(1) + "\x01x", "two objects"},
             {ObjectArray(1, -1), "negative"},
             {ObjectArray(1, 2) + "\x0d\x03", "more nulls"},
             {"\x0f" + Int(1) + Int(INT32_MAX) + "\x08", "early end"},
             {"\x06" + Int(1) + "\xff\xff\xff\xff\x07", "early end"},
             {"\x04" + Int(1) + "\x01X" + Int(INT32_MAX), "early end"},
             {"\x01" + Int(1) + Int(1), "not declared"},
             {"\x15" + Int(1), "unexpected record"},
             {nested, "too deep"},
         }) {
        EXPECT_THAT([&] { Read(Message(records)); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(error)));
    }
}

}  // namespace
}  // namespace Platform::Nrbf
