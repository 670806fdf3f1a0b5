/*
 * Keeps the registered classes by name and by type, and walks what each class and its bases
 * declared. Lookups by `Object&` go from the object's dynamic type to its `ClassInfo`, then down
 * through the bases, converting the pointer at each step. That conversion matters throughout: a
 * field or operation can only be used with a pointer to exactly the class that declares it.
 * Registration has to come before any lookup that depends on it.
 */
#include "platform/content/ClassInfo.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/content/Schema.h"

namespace Platform {
namespace {

struct Registry {
    // The keys are views of the names given at registration, so that text must live as long as the
    // registry. The map's order is what makes `All` return the classes by name.
    std::map<std::string_view, const RegisteredClass*> byName;
    std::unordered_map<std::type_index, const RegisteredClass*> byType;
};

Registry& TheRegistry() {
    // Made on first use, so that classes can register during static initialisation, whose order
    // between source files is not fixed.
    static Registry registry;
    return registry;
}

const ClassInfo* InfoOf(const Object& object) {
    // Scene objects are answered here directly, as they are neither a behaviour nor an asset and
    // so have no kind to register under.
    if (typeid(object) == typeid(SceneObject)) {
        return &ClassInfoOf<SceneObject>();
    }
    const RegisteredClass* registered = RegisteredClass::Of(typeid(object));
    return registered ? &registered->Info() : nullptr;
}

/// The compiler names a source as it was given: from the root of the sources, from the build's folder ("../game/…"
/// where the compiler's cache made it so) or from the root of the file system.
std::string FromSourceRoot(std::string_view file) {
    const std::string_view root = QUORVEL_SOURCE_DIR "/";
    if (file.starts_with(root)) {
        file.remove_prefix(root.size());
    }
    // Each round takes off one leading step: "../../game/Goat.cpp" becomes "../game/Goat.cpp" and
    // then "game/Goat.cpp".
    while (file.starts_with("../") || file.starts_with("./")) {
        file.remove_prefix(file.find('/') + 1);
    }
    return std::string(file);
}

}  // namespace

void ClassInfo::ForEachField(void* object, const std::function<void(BoundField)>& visit) const {
    for (const BaseClass& base : bases) {
        base.info->ForEachField(base.upcast(object), visit);
    }
    for (const FieldInfo& field : fields) {
        visit({&field, object});
    }
}

// The class's own fields come before those of its bases, so a field declared again hides the
// inherited one here, though `ForEachField` visits both. Among several bases, the first that has
// the name wins, with its own bases searched before the next.
BoundField ClassInfo::FindField(void* object, std::string_view name) const {
    for (const FieldInfo& field : fields) {
        if (field.name == name) {
            return {&field, object};
        }
    }
    for (const BaseClass& base : bases) {
        if (BoundField field = base.info->FindField(base.upcast(object), name)) {
            return field;
        }
    }
    return {};
}

BoundOperation ClassInfo::FindOperation(void* object, std::string_view name) const {
    for (const OperationInfo& operation : operations) {
        if (operation.name == name) {
            return {&operation, object};
        }
    }
    for (const BaseClass& base : bases) {
        if (BoundOperation operation = base.info->FindOperation(base.upcast(object), name)) {
            return operation;
        }
    }
    return {};
}

// Bases finish first, so a class's finisher can rely on the inherited part being complete.
void ClassInfo::RunFinishers(void* object, const Node& node) const {
    for (const BaseClass& base : bases) {
        base.info->RunFinishers(base.upcast(object), node);
    }
    if (finish) {
        finish(object, node);
    }
}

void ClassInfo::Copy(void* to, const void* from, const Copier& copier) const {
    // `upcast` and `locate` take pointers that are not const. The original is still only read,
    // since `copy` takes it as const.
    void* original = const_cast<void*>(from);
    for (const BaseClass& base : bases) {
        base.info->Copy(base.upcast(to), base.upcast(original), copier);
    }
    for (const FieldInfo& field : fields) {
        field.type->copy(field.locate(to, field.member), field.locate(original, field.member), copier);
    }
}

// The first base with a name wins: with bases whose key fields are "", "id" and "name", the result
// is "id". Only direct bases are asked, so they must have inherited theirs before.
void ClassInfo::InheritForms() {
    for (const BaseClass& base : bases) {
        keyField = keyField.empty() ? base.info->keyField : keyField;
        shorthandField = shorthandField.empty() ? base.info->shorthandField : shorthandField;
    }
}

RegisteredClass::RegisteredClass(const char* name, const std::type_info& type, Kind kind, Object* (*create)(),
                                 const ClassInfo& (*info)(), std::string_view sourceFile)
    : _name(name), _kind(kind), _create(create), _info(info), _sourceFile(FromSourceRoot(sourceFile)) {
    // The registry keeps `this`, so a registered class must stay where it was made. A name taken
    // twice ends the program, as content could not tell the two apart.
    if (!TheRegistry().byName.emplace(_name, this).second) {
        std::fprintf(stderr, "Two classes are registered as %s.\n", name);
        std::abort();
    }
    TheRegistry().byType.emplace(type, this);
}

const RegisteredClass* RegisteredClass::Named(std::string_view name) {
    auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const RegisteredClass* RegisteredClass::Of(const std::type_info& type) {
    auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const RegisteredClass*> RegisteredClass::All() {
    std::vector<const RegisteredClass*> all;
    for (auto [name, registered] : TheRegistry().byName) {
        all.push_back(registered);
    }
    return all;
}

BoundField FindField(Object& object, std::string_view name) {
    const ClassInfo* info = InfoOf(object);
    // The cast to `void*` gives the start of the complete object, which is what the `ClassInfo` of
    // its dynamic type expects. The address of the `Object` part may be another.
    return info ? info->FindField(dynamic_cast<void*>(&object), name) : BoundField();
}

BoundOperation FindOperation(Object& object, std::string_view name) {
    const ClassInfo* info = InfoOf(object);
    return info ? info->FindOperation(dynamic_cast<void*>(&object), name) : BoundOperation();
}

}  // namespace Platform
