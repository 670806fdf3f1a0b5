#pragma once

#include <bit>
#include <source_location>

#include "platform/content/Values.h"

namespace Platform {

/// What more can be said of a field just declared.
template <class T>
class FieldOptions {
public:
    explicit FieldOptions(FieldInfo& field) : _field(field) {}

    /// Content that leaves the field out is in error.
    FieldOptions& Required() {
        _field.required = true;
        return *this;
    }

    /// For a number that is divided by.
    FieldOptions& Positive() {
        return Check([](T&, const Node& value) {
            if (value.Float() <= 0) {
                value.Expected("a number above 0");
            }
        });
    }

    /// The texts in the field introduce names of a kind, such as "tag".
    FieldOptions& Declares(std::string_view kind) {
        _field.declares = kind;
        return *this;
    }

    /// The texts in the field are names of a kind; checking the content reports those that nothing declares.
    FieldOptions& Names(std::string_view kind) {
        _field.names = kind;
        return *this;
    }

    /// Runs for a field that was written, when all of its scene, template or asset is filled. Objects by `Node::Fail`.
    FieldOptions& Check(void (*check)(T& object, const Node& value)) {
        _field.check = [check](void* object, const Node& value) { check(*static_cast<T*>(object), value); };
        return *this;
    }

private:
    FieldInfo& _field;
};

/// Where a class says, in its `static void Describe(Schema<T>&)`, what content can set and call.
///
/// A class without a `Describe` of its own has that of its base. Names must be string literals.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& info) : _info(info) {}

    /// Takes in what a base class declares. A behaviour has `enabled` without asking.
    template <class B>
    void Base() {
        _info.bases.push_back(
            {&ClassInfoOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }});
    }

    /// The member's own initialiser is the default.
    template <class Value, class Owner>
    FieldOptions<T> Field(std::string_view name, Value Owner::*member) {
        auto locate = [](void* object, FieldInfo::MemberBits bits) -> void* {
            return &(static_cast<T*>(object)->*std::bit_cast<Value Owner::*>(bits));
        };
        return FieldOptions<T>(_info.fields.emplace_back(
            FieldInfo{name, &valueTypeOf<Value>, locate, std::bit_cast<FieldInfo::MemberBits>(member)}));
    }

    /// Lets call lists and animation events call the method.
    template <class Result, class Owner>
    void Operation(std::string_view name, Result (Owner::*method)()) {
        _info.operations.push_back(
            {name, nullptr, [method](void* object, const void*) { (static_cast<T*>(object)->*method)(); }});
    }

    template <class Result, class Owner, class Argument>
    void Operation(std::string_view name, Result (Owner::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        _info.operations.push_back({name, &valueTypeOf<Value>, [method](void* object, const void* argument) {
                                        (static_cast<T*>(object)->*method)(*static_cast<const Value*>(argument));
                                    }});
    }

    /// A list of these may be written as a map from this field to the rest: `{Idle: {…}, Ready: {…}}`.
    void Key(std::string_view field) { _info.keyField = field; }

    /// Anything but a map stands for this field alone. Together with `Key` that gives `{Wood: 2}`.
    void Shorthand(std::string_view field) { _info.shorthandField = field; }

    /// Runs when all of the scene, template or asset is filled, to check the object or work out declared fields that
    /// were left out. A copy takes declared fields and is not finished again.
    void Finish(void (T::*finish)(const Node& node)) {
        _info.finish = [finish](void* object, const Node& node) { (static_cast<T*>(object)->*finish)(node); };
    }

private:
    ClassInfo& _info;
};

template <class Declaring>
Declaring* DeclaringClass(void (*describe)(Schema<Declaring>&));

template <class T>
ClassInfo DescribeClass() {
    using Declaring = std::remove_pointer_t<decltype(DeclaringClass(&T::Describe))>;
    ClassInfo info;
    Schema<T> schema(info);
    if constexpr (std::is_same_v<Declaring, T>) {
        T::Describe(schema);
    } else {
        schema.template Base<Declaring>();
    }
    if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_same_v<Behaviour, T>) {
        if (info.bases.empty()) {
            schema.template Base<Behaviour>();
        }
    }
    info.InheritForms();
    return info;
}

template <class T>
const ClassInfo& ClassInfoOf() {
    static const ClassInfo info = DescribeClass<T>();
    return info;
}

template <class T>
RegisteredClass RegisterClass(const char* name, std::source_location where = std::source_location::current()) {
    static_assert(std::is_base_of_v<Behaviour, T> || std::is_base_of_v<Asset, T>);
    auto kind = std::is_base_of_v<Asset, T> ? RegisteredClass::Kind::Asset : RegisteredClass::Kind::Behaviour;
    return {name, typeid(T), kind, []() -> Object* { return new T(); }, ClassInfoOf<T>, where.file_name()};
}

}  // namespace Platform

/// Lets content name a behaviour or asset class. Write it once, in the class's source file.
#define REGISTER_CLASS(Class) const auto registered##Class = ::Platform::RegisterClass<Class>(#Class)
