/*
 * Turns objects that list their fields in MapMembers into a graph of records and back. Saving and
 * Loading both implement Members, so one MapMembers serves both directions. Save lets Saving
 * collect names, types and values, and passes the finished graph to Write. Load has Source parse
 * the bytes, and Loading then fetches each field by name. Loading reaches objects only through
 * Source, which checks their kind and counts what is copied.
 */
#include "platform/storage/nrbf/Serializable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <fmt/core.h>

namespace Platform::Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the file as they are");

constexpr std::string_view GenericList = "System.Collections.Generic.List`1";
constexpr std::string_view QualifiedString =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// Builds one class record.
class Saving final : public Members {
public:
    // Objects held by the fields are added while MapMembers runs, so they get lower identifiers
    // than their holder, and the root gets the highest.
    static ObjectId Add(Graph& graph, Serializable& object) {
        Saving record(graph, object.SavedClass());
        object.MapMembers(record);
        return record.Finish();
    }

    void Map(std::string_view name, bool& field) override { AddNumber(name, PrimitiveType::Boolean, field); }
    void Map(std::string_view name, int& field) override { AddNumber(name, PrimitiveType::Int32, field); }
    void Map(std::string_view name, float& field) override { AddNumber(name, PrimitiveType::Single, field); }

    void Map(std::string_view name, std::optional<std::string>& field) override {
        AddMember(name, {BinaryType::String}, field ? Value(AddObject(*field)) : nullptr);
    }

    void Map(std::string_view name, std::vector<std::string>& field) override {
        Array items{{BinaryType::String}};
        for (const std::string& text : field) {
            items.items[items.length++] = AddObject(text);
        }
        AddList(name, QualifiedString, {BinaryType::StringArray}, std::move(items));
    }

private:
    Saving(Graph& graph, ClassName className) : _graph(graph), _layout{std::move(className)} {}

    void MapList(std::string_view name, const ListField& field) override {
        const ClassName& element = field.element;
        Array items{{.kind = BinaryType::Class, .className = element}};
        for (size_t i = 0; i < field.size; ++i) {
            items.items[items.length++] = Add(_graph, field.at(i));
        }
        // For an element class Item of library Lib, the list's class name ends in [[Item, Lib]]
        // and its array is declared as Item[].
        AddList(name, element.name + ", " + element.library,
                {.kind = BinaryType::Class, .className = {element.name + "[]", element.library}}, std::move(items));
    }

    // A list is stored as an object of its own with three members, and this record keeps only the
    // reference to it. The array is exactly as long as the list, without spare places.
    void AddList(std::string_view name, std::string_view qualifiedElement, Type arrayType, Array items) {
        ClassName listClass{fmt::format("{}[[{}]]", GenericList, qualifiedElement)};
        int size = items.length;
        Saving list(_graph, listClass);
        list.AddMember("_items", std::move(arrayType), AddObject(std::move(items)));
        list.AddNumber("_size", PrimitiveType::Int32, size);
        list.AddNumber("_version", PrimitiveType::Int32, size);
        AddMember(name, {.kind = BinaryType::SystemClass, .className = listClass}, list.Finish());
    }

    void AddNumber(std::string_view name, PrimitiveType type, auto number) {
        auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
        AddMember(name, {BinaryType::Primitive, type}, Primitive{type, {bytes.begin(), bytes.end()}});
    }

    void AddMember(std::string_view name, Type type, Value value) {
        // Both vectors grow together, because in an Instance the value at i belongs to the member
        // at i.
        _layout.members.push_back({std::string(name), std::move(type)});
        _values.push_back(std::move(value));
    }

    ObjectId AddObject(Graph::Object object) {
        // The count is a free identifier as long as objects enter the graph only here and none is
        // removed: 0, 1, 2 and so on.
        auto id = static_cast<ObjectId>(_graph.objects.size());
        _graph.objects.emplace(id, std::move(object));
        return id;
    }

    // Moves the contents out, so it must be the last call on a record.
    ObjectId Finish() { return AddObject(Instance{std::make_shared<Class>(std::move(_layout)), std::move(_values)}); }

    Graph& _graph;
    Class _layout;
    std::vector<Value> _values;
};

/// A file's graph. Its objects can be shared and ours are copies, so the copying is rationed by the size of the file.
class Source {
public:
    explicit Source(std::string_view bytes) : _graph(Read(bytes)), _allowance(bytes.size() * CopiesAllowed) {}

    const Instance& Root() { return Follow<Instance>(_graph.root); }

    template <class T>
    const T& Follow(const Value& value) {
        const auto* id = std::get_if<ObjectId>(&value);
        // A null, a primitive and an object of another kind all end as a null pointer here. The
        // call to at finds its object, because Read has checked the references.
        const T* object = id ? std::get_if<T>(&_graph.objects.at(*id)) : nullptr;
        if (!object) {
            throw FormatError("an object of the wrong kind");
        }
        // A visit costs the size plus one, so repeated visits to empty objects use up the
        // allowance too, and this comparison keeps the subtraction from wrapping. With 10 left, an
        // object of size 9 passes and leaves 0, and then even an empty one is refused.
        if (Size(*object) >= _allowance) {
            throw FormatError("more shared objects than a file of this size can mean");
        }
        _allowance -= Size(*object) + 1;
        return *object;
    }

private:
    static constexpr size_t CopiesAllowed = 64;

    static size_t Size(const std::string& text) { return text.size(); }
    static size_t Size(const Instance& instance) { return instance.values.size(); }
    static size_t Size(const Array& array) { return array.items.size(); }

    Graph _graph;
    size_t _allowance;
};

/// Takes one class record apart.
class Loading final : public Members {
public:
    static void Fill(Source& source, const Instance& instance, Serializable& object) {
        if (std::string expected = object.SavedClass().name; instance.layout->className.name != expected) {
            throw FormatError("another class in place of " + expected);
        }
        Loading record(source, instance);
        object.MapMembers(record);
    }

    // Read as a byte, since copying a value such as 2 into a bool would be undefined; any byte but
    // 0 becomes true.
    void Map(std::string_view name, bool& field) override { field = Number<uint8_t>(name, PrimitiveType::Boolean); }
    void Map(std::string_view name, int& field) override { field = Number<int32_t>(name, PrimitiveType::Int32); }
    void Map(std::string_view name, float& field) override { field = Number<float>(name, PrimitiveType::Single); }

    void Map(std::string_view name, std::optional<std::string>& field) override {
        const Value& value = Member(name);
        field = IsNull(value) ? std::nullopt : std::optional(_source.Follow<std::string>(value));
    }

    void Map(std::string_view name, std::vector<std::string>& field) override {
        field.clear();
        for (const Value& item : ListItems(name)) {
            field.push_back(_source.Follow<std::string>(item));
        }
    }

private:
    Loading(Source& source, const Instance& instance) : _source(source), _instance(instance) {}

    static bool IsNull(const Value& value) { return std::holds_alternative<std::nullptr_t>(value); }

    void MapList(std::string_view name, const ListField& field) override {
        std::vector<Value> items = ListItems(name);
        // The elements must exist before at can hand them out to be filled.
        field.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            Fill(_source, _source.Follow<Instance>(items[i]), field.at(i));
        }
    }

    std::vector<Value> ListItems(std::string_view name) {
        if (IsNull(Member(name))) {
            return {};
        }
        Loading list(_source, _source.Follow<Instance>(Member(name)));
        const Array& array = _source.Follow<Array>(list.Member("_items"));
        auto size = list.Number<int32_t>("_size", PrimitiveType::Int32);
        if (!list._instance.layout->className.name.starts_with(GenericList) || size < 0 || size > array.length) {
            throw FormatError(fmt::format("{} is not a sound list", name));
        }
        std::vector<Value> items;
        for (const auto& [index, item] : array.items) {
            // The array may be longer than the list: with length 4 and _size 3, an item at index 3
            // is left out. Nulls are not in array.items, so a null within the list yields no
            // value.
            if (index < size) {
                items.push_back(item);
            }
        }
        return items;
    }

    template <class T>
    T Number(std::string_view name, PrimitiveType type) const {
        const auto* primitive = std::get_if<Primitive>(&Member(name));
        if (!primitive || primitive->type != type) {
            throw FormatError(fmt::format("{} has the wrong type", name));
        }
        T number;
        // Read kept as many bytes as the primitive's type has, so after the check above the copy
        // stays inside them, provided that the caller pairs T with a type of the same size.
        std::memcpy(&number, primitive->bytes.data(), sizeof number);
        return number;
    }

    // The lookup is by name, so the order of members in the file does not matter and unknown ones
    // are ignored.
    const Value& Member(std::string_view name) const {
        const auto& members = _instance.layout->members;
        auto found = std::ranges::find(members, name, &Class::Member::name);
        if (found == members.end()) {
            throw FormatError(fmt::format("{} is missing", name));
        }
        return _instance.values[found - members.begin()];
    }

    Source& _source;
    const Instance& _instance;
};

}  // namespace

void Members::Map(std::string_view name, std::string& field) {
    // Goes through the overload for optional text. When saving, an empty string is thus written as
    // a string and not as null; when loading, a null becomes an empty string.
    std::optional<std::string> text = field;
    Map(name, text);
    field = text.value_or("");
}

std::string Save(Serializable& root) {
    Graph graph;
    graph.root = Saving::Add(graph, root);
    return Write(graph);
}

void Load(std::string_view bytes, Serializable& root) {
    // The graph is complete before root is touched, so bytes that Read refuses leave root as it
    // was. A mismatch that Fill finds later can come after some fields are already overwritten.
    Source source(bytes);
    Loading::Fill(source, source.Root(), root);
}

std::string RootClassName(std::string_view bytes) {
    // Parses the whole graph, so malformed bytes throw here too. The name is returned by value
    // because the Source ends with this statement.
    return Source(bytes).Root().layout->className.name;
}

}  // namespace Platform::Nrbf
