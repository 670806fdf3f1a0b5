/*
 * Turns a graph of objects into the bytes of one NRBF stream. `Write` makes a `Writer` that takes
 * objects from a queue; writing one object numbers and queues the others it refers to, until none
 * is left. Strings go inline where they are first used, while other objects follow as records of
 * their own. Objects and libraries draw on one counter, and the tables of numbers, libraries and
 * classes let later records point back to earlier ones.
 */
#include <algorithm>
#include <queue>

#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/Records.h"

namespace Platform::Nrbf {
namespace {

/// Goes through the graph breadth first, and numbers objects and libraries as it meets them.
class Writer {
public:
    explicit Writer(const Graph& graph) : _graph(graph) {}

    // Works once for each writer, as the bytes are moved out at the end and the tables stay
    // filled.
    std::string WriteGraph() {
        PutByte(RecordType::SerializedStreamHeader);
        PutInt(Schedule(_graph.root));
        PutInt(-1);  // no headers of a remote call
        PutInt(MajorVersion);
        PutInt(MinorVersion);
        for (; !_waiting.empty(); _waiting.pop()) {
            ObjectId id = _waiting.front();
            std::visit([&](const auto& object) { PutObject(_numbers[id], object); }, _graph.objects.at(id));
        }
        PutByte(RecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    // Gives an object its number before its record exists, so that references can point forward.
    // The object enters the queue only together with its number, hence it is written once even
    // when it is shared or part of a cycle.
    int32_t Schedule(ObjectId id) {
        if (!_numbers.contains(id)) {
            _numbers[id] = ++_lastNumber;
            _waiting.push(id);
        }
        return _numbers[id];
    }

    void PutObject(int32_t number, const std::string& text) {
        PutRecord(RecordType::BinaryObjectString, number);
        PutString(text);
    }

    void PutObject(int32_t number, const Instance& instance) {
        const Class& layout = *instance.layout;
        // Layouts are compared by content and not by address, so equal classes held apart still
        // share one description.
        auto known = std::ranges::find_if(_classes, [&](const auto& written) { return *written.first == layout; });
        if (known == _classes.end()) {
            PutClass(number, layout);
        } else {
            PutRecord(RecordType::ClassWithId, number);
            PutInt(known->second);
        }
        for (size_t i = 0; i < layout.members.size(); ++i) {
            PutValue(layout.members[i].type, instance.values.at(i));
        }
    }

    void PutClass(int32_t number, const Class& layout) {
        _classes.emplace_back(&layout, number);
        const std::string& library = layout.className.library;
        // Library records have to be out before the class record begins: their numbers are needed
        // inside it, and it cannot be interrupted.
        Declare(library);
        for (const Class::Member& member : layout.members) {
            Declare(member.type.className.library);
        }

        using enum RecordType;
        PutRecord(library.empty() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes, number);
        PutString(layout.className.name);
        PutInt(static_cast<int32_t>(layout.members.size()));
        for (const Class::Member& member : layout.members) {
            PutString(member.name);
        }
        // The format keeps all names together, then all kinds, then all details, hence a pass over
        // the members for each.
        for (const Class::Member& member : layout.members) {
            PutByte(member.type.kind);
        }
        for (const Class::Member& member : layout.members) {
            PutTypeDetails(member.type);
        }
        if (!library.empty()) {
            PutInt(_libraries[library]);
        }
    }

    void PutObject(int32_t number, const Array& array) {
        PutArrayStart(number, array);
        int32_t next = 0;
        // Items must come in rising order of index. With length 5 and items at 1 and 3, one null
        // goes before each item and one after the last. An array of primitives needs an item at
        // every index, since its values are bare bytes and a null record between them would be
        // read as data.
        for (const auto& [index, item] : array.items) {
            PutNulls(index - next);
            PutValue(array.element, item);
            next = index + 1;
        }
        PutNulls(array.length - next);
    }

    void PutArrayStart(int32_t number, const Array& array) {
        using enum BinaryType;
        BinaryType kind = array.element.kind;
        if (kind == Primitive) {
            PutRecord(RecordType::ArraySinglePrimitive, number);
            PutInt(array.length);
        } else if (kind == String || kind == Object) {
            PutRecord(kind == String ? RecordType::ArraySingleString : RecordType::ArraySingleObject, number);
            PutInt(array.length);
        } else {
            Declare(array.element.className.library);
            PutRecord(RecordType::BinaryArray, number);
            // Rests on the kinds of arrays being the last in `BinaryType`. An array whose elements
            // are arrays is jagged.
            PutByte(kind >= ObjectArray ? BinaryArrayType::Jagged : BinaryArrayType::Single);
            PutInt(1);  // dimension
            PutInt(array.length);
            PutByte(kind);
        }
        PutTypeDetails(array.element);
    }

    void PutNulls(int32_t count) {
        // The short record has one byte for the count: 255 nulls take two bytes, 256 take five. A
        // count of zero writes nothing.
        if (count > 255) {
            PutRecord(RecordType::ObjectNullMultiple, count);
        } else if (count > 1) {
            PutByte(RecordType::ObjectNullMultiple256);
            PutByte(count);
        } else if (count == 1) {
            PutByte(RecordType::ObjectNull);
        }
    }

    void PutValue(const Type& declared, const Value& value) {
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            // Where a primitive is declared, the reader knows the type already and gets bare
            // bytes. In any other place the value has to carry its type.
            if (declared.kind != BinaryType::Primitive) {
                PutByte(RecordType::MemberPrimitiveTyped);
                PutByte(primitive->type);
            }
            _bytes += primitive->bytes;
        } else if (const auto* id = std::get_if<ObjectId>(&value)) {
            PutReference(*id);
        } else {
            PutNulls(1);
        }
    }

    /// A string stands where it is first used; any other object comes later.
    void PutReference(ObjectId id) {
        const auto* text = std::get_if<std::string>(&_graph.objects.at(id));
        if (text && !_numbers.contains(id)) {
            PutObject(_numbers[id] = ++_lastNumber, *text);
        } else {
            PutRecord(RecordType::MemberReference, Schedule(id));
        }
    }

    void PutTypeDetails(const Type& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) {
            PutByte(type.primitive);
        }
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) {
            PutString(type.className.name);
        }
        if (type.kind == BinaryType::Class) {
            PutInt(_libraries[type.className.library]);
        }
    }

    void Declare(const std::string& library) {
        if (!library.empty() && !_libraries.contains(library)) {
            PutRecord(RecordType::BinaryLibrary, _libraries[library] = ++_lastNumber);
            PutString(library);
        }
    }

    void PutRecord(RecordType record, int32_t firstField) {
        PutByte(record);
        PutInt(firstField);
    }

    void PutString(std::string_view text) {
        // The length counts bytes, not characters. It goes out seven bits at a time, lowest first,
        // with the high bit set while more follow: 300 gives AC 02.
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            PutByte(length | 0x80);
        }
        PutByte(length);
        _bytes += text;
    }

    void PutInt(int32_t value) {
        // The lowest byte goes first on any machine: 258 gives 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) {
            PutByte(value >> shift);
        }
    }

    void PutByte(auto value) { _bytes += static_cast<char>(value); }

    const Graph& _graph;
    std::string _bytes;
    int32_t _lastNumber = 0;
    std::map<ObjectId, int32_t> _numbers;
    std::map<std::string, int32_t> _libraries;
    std::vector<std::pair<const Class*, int32_t>> _classes;  // each with the object whose record describes it
    std::queue<ObjectId> _waiting;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteGraph();
}

}  // namespace Platform::Nrbf
