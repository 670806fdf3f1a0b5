#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

class Copier;
class Node;
class Reader;

/// How values of one C++ type are made, read from content and copied.
struct ValueType {
    const std::type_info& type;
    int floats;  // how many floats it consists of when it can be blended, else 0
    void* (*create)();
    void (*destroy)(void* value);
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*copy)(void* to, const void* from, const Copier& copier);
};

/// A value whose type is known only while running.
using BoxedValue = std::unique_ptr<void, void (*)(void*)>;

inline BoxedValue NewBoxed(const ValueType& type) {
    return {type.create(), type.destroy};
}

struct FieldInfo {
    using MemberBits = std::ptrdiff_t;  // a pointer to a member

    std::string_view name;
    const ValueType* type;
    void* (*locate)(void* object, MemberBits member);
    MemberBits member;
    bool required = false;
    std::string_view declares;
    std::string_view names;
    std::function<void(void* object, const Node& value)> check;
};

struct OperationInfo {
    std::string_view name;
    const ValueType* argument;  // null when it takes none
    std::function<void(void* object, const void* argument)> invoke;
};

/// A field of one particular object.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* object = nullptr;  // as the class that declares the field

    explicit operator bool() const { return info != nullptr; }
    void* Address() const { return info->locate(object, info->member); }
};

struct BoundOperation {
    const OperationInfo* info = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// What a class declared in its `Describe`. Objects are passed as pointers to exactly that class.
class ClassInfo {
public:
    struct BaseClass {
        const ClassInfo* info;
        void* (*upcast)(void* object);
    };

    /// Bases first, then in the order of declaration.
    void ForEachField(void* object, const std::function<void(BoundField)>& visit) const;
    BoundField FindField(void* object, std::string_view name) const;
    BoundOperation FindOperation(void* object, std::string_view name) const;
    void RunFinishers(void* object, const Node& node) const;
    void Copy(void* to, const void* from, const Copier& copier) const;

    /// Takes the key and shorthand fields of a base where the class names none itself.
    void InheritForms();

    std::vector<BaseClass> bases;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<void(void* object, const Node& node)> finish;
    std::string_view keyField;
    std::string_view shorthandField;
};

/// A behaviour or asset class that content can name. `REGISTER_CLASS` makes one.
class RegisteredClass {
public:
    enum class Kind { Behaviour, Asset };

    RegisteredClass(const char* name, const std::type_info& type, Kind kind, Object* (*create)(),
                    const ClassInfo& (*info)(), std::string_view sourceFile);
    RegisteredClass(const RegisteredClass&) = delete;

    /// Null when there is none.
    static const RegisteredClass* Named(std::string_view name);
    static const RegisteredClass* Of(const std::type_info& type);

    /// By name.
    static std::vector<const RegisteredClass*> All();

    std::string_view Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    const ClassInfo& Info() const { return _info(); }

    /// Where it is registered, from the root of the sources: "game/objects/creatures/Goat.cpp".
    const std::string& SourceFile() const { return _sourceFile; }

    template <class Base>
    std::unique_ptr<Base> Create() const {
        return std::unique_ptr<Base>(static_cast<Base*>(_create()));
    }

private:
    std::string_view _name;
    Kind _kind;
    Object* (*_create)();
    const ClassInfo& (*_info)();
    std::string _sourceFile;
};

/// Finds what the object's own class declared; empty also when that class is not registered.
BoundField FindField(Object& object, std::string_view name);
BoundOperation FindOperation(Object& object, std::string_view name);

}  // namespace Platform
