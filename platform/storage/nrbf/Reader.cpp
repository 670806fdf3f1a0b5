/*
 * Turns the bytes of a record stream into a Graph in one forward pass. ReadGraph checks the header
 * and then hands records to ReadObject until the end marker. Objects nested in members or arrays
 * come back to ReadObject through ReadValue, so they all land in one map and their holder keeps
 * just an identifier. Layouts and library names are remembered, because later records refer to
 * them. All reading goes through Take, which guards the end of the bytes, and a failure throws and
 * so abandons the Reader.
 */
#include <bit>
#include <optional>

#include <fmt/core.h>

#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/Records.h"

namespace Platform::Nrbf {
namespace {

// Inline objects make ReadObject, ReadBody, ReadInstance and ReadValue call each other, so this
// bounds the call stack. A MemberReference does not descend and does not count.
constexpr int MaxDepth = 64;               // of records inside records
constexpr size_t MaxLibraryLength = 1024;  // four bytes of the file make one more copy of a library's name

class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    Graph ReadGraph() {
        ReadHeader();
        for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) {
            ReadObject(record);
        }
        // Checked only now, because a reference may come before the object it names. The root is
        // among them, as it too was read by ReadReference.
        for (ObjectId id : _referred) {
            Require(_graph.objects.contains(id), "a reference to no object");
        }
        return std::move(_graph);
    }

private:
    void ReadHeader() {
        Require(RecordType{ReadByte()} == RecordType::SerializedStreamHeader, "no header");
        _graph.root = ReadReference();
        ReadInt();  // the identifier of the headers of a remote call
        Require(ReadInt() == MajorVersion && ReadInt() == MinorVersion, "an unknown version");
    }

    /// A library may be declared before any record.
    RecordType NextRecord() {
        RecordType record;
        while ((record = RecordType{ReadByte()}) == RecordType::BinaryLibrary) {
            int32_t id = ReadInt();
            std::string_view name = ReadString();
            Require(name.size() <= MaxLibraryLength, "too long a library name");
            Require(_libraries.emplace(id, name).second, "a library declared twice");
        }
        return record;
    }

    ObjectId ReadObject(RecordType record) {
        Require(++_depth <= MaxDepth, "records nested too deep");
        ObjectId id{ReadInt()};
        Graph::Object object = ReadBody(record, id);
        Require(_graph.objects.emplace(id, std::move(object)).second, "two objects with one identifier");
        --_depth;
        return id;
    }

    Graph::Object ReadBody(RecordType record, ObjectId id) {
        using enum RecordType;
        switch (record) {
            case BinaryObjectString: return std::string(ReadString());
            // Takes the layout of the earlier object with that identifier; the instances share it.
            case ClassWithId: return ReadInstance(Declared(_classes, ObjectId{ReadInt()}));
            case SystemClassWithMembersAndTypes:
            // The layout is registered before the values are read, so that a member of the same
            // class, such as a node's child, can already refer to it with ClassWithId.
            case ClassWithMembersAndTypes: return ReadInstance(_classes[id] = ReadClass(record));
            case BinaryArray: return ReadBinaryArray();
            case ArraySingleObject: return ReadItems({BinaryType::Object}, ReadCount());
            case ArraySingleString: return ReadItems({BinaryType::String}, ReadCount());
            case ArraySinglePrimitive: {
                // Read in a statement of its own, because the length precedes the element type and
                // C++ does not fix the order in which arguments are evaluated.
                int32_t length = ReadCount();
                return ReadItems(ReadType(BinaryType::Primitive), length);
            }
            default: Fail("an unexpected record");
        }
    }

    std::shared_ptr<const Class> ReadClass(RecordType record) {
        auto layout = std::make_shared<Class>();
        layout->className.name = ReadString();
        // No memory is reserved for the claimed count. Each name takes at least one byte, so a
        // count that is too high runs into the end of the bytes.
        for (int32_t left = ReadCount(); left > 0; --left) {
            layout->members.push_back({std::string(ReadString())});
        }
        // The kinds of all members come first in the file and the details of each follow, hence
        // two loops.
        for (Class::Member& member : layout->members) {
            member.type.kind = BinaryType{ReadByte()};
        }
        for (Class::Member& member : layout->members) {
            member.type = ReadType(member.type.kind);
        }
        if (record == RecordType::ClassWithMembersAndTypes) {
            layout->className.library = Declared(_libraries, ReadInt());
        }
        return layout;
    }

    Type ReadType(BinaryType kind) {
        Require(kind <= BinaryType::PrimitiveArray, "an unknown kind of type");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) {
            type.primitive = PrimitiveType{ReadByte()};
        }
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) {
            type.className.name = ReadString();
        }
        if (kind == BinaryType::Class) {
            type.className.library = Declared(_libraries, ReadInt());
        }
        return type;
    }

    Instance ReadInstance(std::shared_ptr<const Class> layout) {
        Instance instance{std::move(layout)};
        for (const Class::Member& member : instance.layout->members) {
            // A primitive member is just its bytes, since the layout gives its type; other values
            // start with a record byte.
            bool bare = member.type.kind == BinaryType::Primitive;
            instance.values.push_back(bare ? ReadPrimitive(member.type.primitive) : ReadValue(NextRecord()));
        }
        return instance;
    }

    Array ReadBinaryArray() {
        Require(BinaryArrayType{ReadByte()} <= BinaryArrayType::Jagged && ReadInt() == 1, "an array of unknown shape");
        int32_t length = ReadCount();
        return ReadItems(ReadType(BinaryType{ReadByte()}), length);
    }

    Array ReadItems(Type element, int32_t length) {
        Array array{std::move(element), length};
        for (int32_t index = 0; index < length;) {
            if (array.element.kind == BinaryType::Primitive) {
                array.items[index++] = ReadPrimitive(array.element.primitive);
                continue;
            }
            RecordType record = NextRecord();
            if (std::optional<int32_t> nulls = ReadNulls(record)) {
                // Comparing with what is left avoids the overflow that index + *nulls could have.
                // With length 5, a string, a run of 3 nulls and another string move index from 0
                // to 1, 4 and 5, and items gets the keys 0 and 4.
                Require(*nulls <= length - index, "more nulls than the array holds");
                index += *nulls;
            } else {
                array.items[index++] = ReadValue(record);
            }
        }
        return array;
    }

    std::optional<int32_t> ReadNulls(RecordType record) {
        switch (record) {
            case RecordType::ObjectNull: return 1;
            case RecordType::ObjectNullMultiple256: return ReadByte();
            case RecordType::ObjectNullMultiple: return ReadCount();
            default: return std::nullopt;
        }
    }

    Value ReadValue(RecordType record) {
        switch (record) {
            case RecordType::ObjectNull: return nullptr;
            case RecordType::MemberReference: return ReadReference();
            case RecordType::MemberPrimitiveTyped: return ReadPrimitive(PrimitiveType{ReadByte()});
            default: return ReadObject(record);
        }
    }

    ObjectId ReadReference() { return _referred.emplace_back(ObjectId{ReadInt()}); }

    Value ReadPrimitive(PrimitiveType type) {
        size_t start = _position;
        SkipPrimitive(type);
        return Primitive{type, std::string(_bytes.substr(start, _position - start))};
    }

    void SkipPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        // clang-format off
        switch (type) {
            case Boolean: case Byte: case SByte: Take(1); break;
            case Int16: case UInt16: Take(2); break;
            case Int32: case UInt32: case Single: Take(4); break;
            case Int64: case UInt64: case Double: case TimeSpan: case DateTime: Take(8); break;
            // The leading one bits of the first byte give the length of the sequence: 0xE2 has
            // three, so two more bytes are taken. An ASCII byte has none, and max turns the -1
            // into 0.
            case Char: Take(std::max(std::countl_one(ReadByte()) - 1, 0)); break;  // UTF-8
            case Decimal: ReadString(); break;
            default: Fail("an unknown primitive type");
        }
        // clang-format on
    }

    /// Its length comes first, seven bits to a byte.
    std::string_view ReadString() {
        uint64_t length = 0;
        // At most five groups of seven bits, the lowest first. The bytes AC 02 give 0x2C + (2 <<
        // 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t byte = ReadByte();
            length |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) {
                return Take(length);
            }
        }
        Fail("a length without end");
    }

    int32_t ReadCount() {
        int32_t count = ReadInt();
        Require(count >= 0, "a negative count");
        return count;
    }

    int32_t ReadInt() {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Built by shifts, so the byte order of the machine does not matter: 2C 01 00 00 gives
            // 300.
            bits |= uint32_t{ReadByte()} << shift;
        }
        return static_cast<int32_t>(bits);
    }

    uint8_t ReadByte() { return Take(1)[0]; }

    std::string_view Take(uint64_t count) {
        // _position never exceeds the size, so this difference cannot wrap around, and a huge
        // count is refused before it is added to anything.
        Require(count <= _bytes.size() - _position, "an early end");
        _position += count;
        return _bytes.substr(_position - count, count);
    }

    template <class Id, class T>
    T Declared(const std::map<Id, T>& declarations, Id id) const {
        auto found = declarations.find(id);
        Require(found != declarations.end(), "a class or library that is not declared");
        return found->second;
    }

    void Require(bool sound, std::string_view otherwise) const {
        if (!sound) {
            Fail(otherwise);
        }
    }

    [[noreturn]] void Fail(std::string_view what) const {
        // The offset is that of the next unread byte, so a value that was read and then refused
        // lies before it.
        throw FormatError(fmt::format("{} at byte {}", what, _position));
    }

    std::string_view _bytes;
    size_t _position = 0;
    int _depth = 0;
    // These names are views into _bytes; a class that takes one gets a copy.
    std::map<int32_t, std::string_view> _libraries;
    std::map<ObjectId, std::shared_ptr<const Class>> _classes;
    std::vector<ObjectId> _referred;
    Graph _graph;
};

}  // namespace

// The result owns its text, so the bytes need not outlive the call.
Graph Read(std::string_view bytes) {
    return Reader(bytes).ReadGraph();
}

}  // namespace Platform::Nrbf
