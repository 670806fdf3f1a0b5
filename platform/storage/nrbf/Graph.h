#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the record format of the [MS-NRBF] standard. A graph is plain data: reading one builds nothing that
/// the file names.
namespace Platform::Nrbf {

/// The bytes are not the graph that was expected.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct ClassName {
    std::string name;
    std::string library;  // empty for the core library

    bool operator==(const ClassName&) const = default;
};

/// The declared type of a member or of an array's elements.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // of a Primitive or a PrimitiveArray
    ClassName className;                            // of a SystemClass or a Class

    bool operator==(const Type&) const = default;
};

struct Class {
    struct Member {
        std::string name;
        Type type;

        bool operator==(const Member&) const = default;
    };

    ClassName className;
    std::vector<Member> members;

    bool operator==(const Class&) const = default;
};

struct Primitive {
    PrimitiveType type;
    std::string bytes;  // as in the file: numbers have their lowest byte first
};

enum class ObjectId : int32_t {};

using Value = std::variant<std::nullptr_t, Primitive, ObjectId>;

struct Instance {
    std::shared_ptr<const Class> layout;
    std::vector<Value> values;  // one for each member of the layout
};

/// An array of one dimension.
struct Array {
    Type element;
    int32_t length = 0;
    std::map<int32_t, Value> items;  // by index, without the nulls: a few bytes of a file can stand for millions
};

struct Graph {
    using Object = std::variant<std::string, Instance, Array>;

    ObjectId root{};
    std::map<ObjectId, Object> objects;
};

/// Takes time and memory in proportion to the number of bytes, whatever they claim. The root and every reference of the
/// result name one of its objects. Throws `FormatError`, also for the records that we have no use for: remote calls,
/// arrays of several dimensions, and classes without the types of their members.
Graph Read(std::string_view bytes);

/// Writes what can be reached from the root.
std::string Write(const Graph& graph);

}  // namespace Platform::Nrbf
