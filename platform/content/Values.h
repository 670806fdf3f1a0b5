/*
 * Turns parsed nodes into typed values and copies such values from one object to another.
 * `ReadValue` and `CopyValue` are the way in: each hands its work to the `Codec` that the compiler
 * picks for the type. The codecs of containers call these two again for their elements, so nested
 * types work to any depth. `valueTypeOf` offers the same operations behind `void*`, for callers
 * that know a type only at run time.
 */
#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/content/AssetType.h"
#include "platform/content/Copier.h"
#include "platform/content/Reader.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"

// The types that a declared field can have: what `Reader::Read` takes, enumerations, `Ref`s, classes with a
// `Describe`, and vectors, maps by name and optionals of any of these. A class with a form of its own has
// `void Read(const Node&, Reader&)`; it is copied by its `Describe` if it has one, else by
// `void CopyFrom(const T&, const Copier&)` if it has that, else by assignment.

namespace Platform {

template <class T>
const ClassInfo& ClassInfoOf();

// Also true for a class that merely inherits `Describe`; false for types without members, such as
// `float`.
template <class T>
concept Described = requires {
    &T::Describe;
};

// Declared ahead because the codecs below call these two for their elements, while these two call
// the codecs.
template <class T>
void ReadValue(T& value, const Node& node, Reader& reader);
template <class T>
void CopyValue(T& to, const T& from, const Copier& copier);

// Serves every type without a specialization below. A branch that is not chosen is never compiled
// for `T`, so it may use members that `T` lacks.
template <class T>
struct Codec {
    static void Read(T& value, const Node& node, Reader& reader) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(reader.ReadEnum(EnumNames::Of<T>(), node));
        } else if constexpr (requires { value.Read(node, reader); }) {
            // Tested before `Described`: a class that has both would otherwise lose its own form.
            value.Read(node, reader);
        } else if constexpr (Described<T>) {
            reader.ReadFields(&value, ClassInfoOf<T>(), node);
        } else {
            reader.Read(value, node);
        }
    }

    static void Copy(T& to, const T& from, const Copier& copier) {
        if constexpr (Described<T>) {
            ClassInfoOf<T>().Copy(&to, &from, copier);
        } else if constexpr (requires { to.CopyFrom(from, copier); }) {
            to.CopyFrom(from, copier);
        } else {
            to = from;
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            // The cast is unchecked, so it relies on `ReadAsset` to give an asset of the type
            // asked for. A `Ref` to a const asset asks for the plain type.
            value = static_cast<T*>(&reader.ReadAsset(node, AssetTypeOf<std::remove_const_t<T>>()));
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = &reader.ReadObject(node);
        } else {
            // `T` may be an interface beside the behaviour's own base, which only a dynamic cast
            // can reach.
            value = dynamic_cast<T*>(&reader.ReadBehaviour(node, typeid(T), IsA<T>));
        }
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const Copier& copier) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            to = from;
            // The copy shares the asset. An empty or dead reference is not passed on, since
            // following it would throw.
            if (from) {
                copier.Take(*from);
            }
        } else {
            to = copier.Redirect(from);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    /// A list; a map, for elements with a key field; or a single element.
    static void Read(std::vector<T>& values, const Node& node, Reader& reader) {
        // Each entry of a map becomes one element, in the order of the entries, and its key goes
        // to `ReadFields`. This goes past `ReadValue`, so an entry without a value still makes an
        // element that gets its key.
        if constexpr (Described<T>) {
            if (const ClassInfo& info = ClassInfoOf<T>(); node.IsMap() && !info.keyField.empty()) {
                // Replaces the old elements instead of merging with them. Moving in a vector built
                // at full size asks nothing of `T` but a default constructor.
                values = std::vector<T>(node.Entries().size());
                for (size_t i = 0; i < values.size(); ++i) {
                    reader.ReadFields(&values[i], info, *node.Entries()[i].value, node.Entries()[i].key.get());
                }
                return;
            }
        }
        // A lone 5 reads as a list of one. An element that is nothing keeps its place with its
        // default: 1, nothing, 3 gives 1, 0, 3 for integers.
        values = std::vector<T>(node.IsList() ? node.Items().size() : 1);
        for (size_t i = 0; i < values.size(); ++i) {
            ReadValue(values[i], node.IsList() ? *node.Items()[i] : node, reader);
        }
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Copier& copier) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < to.size(); ++i) {
            CopyValue(to[i], from[i], copier);
        }
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& values, const Node& node, Reader& reader) {
        for (const auto& [name, value] : node.Entries()) {
            // Merges, unlike a vector: names already present stay unless the node gives them
            // again. Reading b: 3, c: 4 into a: 1, b: 2 leaves a: 1, b: 3, c: 4.
            ReadValue(values[name->Text()], *value, reader);
        }
    }

    static void Copy(std::map<std::string, T>& to, const std::map<std::string, T>& from, const Copier& copier) {
        // Without this, names that only the target has would survive the copy. The two maps must
        // be different objects.
        to.clear();
        for (const auto& [name, value] : from) {
            CopyValue(to[name], value, copier);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        // Starts from a fresh `T`, so fields that the node leaves out get their defaults, not what
        // an earlier value held.
        ReadValue(value.emplace(), node, reader);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Copier& copier) {
        from ? CopyValue(to.emplace(), *from, copier) : to.reset();
    }
};

/// Nothing leaves the value as it is.
template <class T>
void ReadValue(T& value, const Node& node, Reader& reader) {
    if (!node.IsNothing()) {
        Codec<T>::Read(value, node, reader);
    }
}

template <class T>
void CopyValue(T& to, const T& from, const Copier& copier) {
    Codec<T>::Copy(to, from, copier);
}

// List only types made up of floats and nothing else: `valueTypeOf` divides their size by that of
// a float to count the components.
template <class T>
constexpr bool isBlendable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                             std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

// The `void*` handed to these functions must point to exactly a `T`, not to a base of it. The
// number is the count of floats to blend: 1 for `float`, 3 for `Vec3`, 4 for `Color`, and 0 for a
// type that cannot be blended.
template <class T>
inline constexpr ValueType valueTypeOf{
    typeid(T),
    isBlendable<T> ? static_cast<int>(sizeof(T) / sizeof(float)) : 0,
    []() -> void* { return new T(); },
    [](void* value) { delete static_cast<T*>(value); },
    [](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](void* to, const void* from, const Copier& copier) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
    }};

}  // namespace Platform
