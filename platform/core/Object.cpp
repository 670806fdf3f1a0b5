/*
 * Keeps the table by which references learn whether their object still lives. Each object holds a
 * slot and the generation that the slot had at that moment. `Expire` raises the slot's generation,
 * which kills all references to the object at once and frees the slot for the next one.
 */
#include "platform/core/Object.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>
#include <fmt/core.h>

namespace Platform {
namespace {

// Stands in for the table until the first object is made: slot 0 at generation 1, so a default
// `Identity` tests dead.
uint32_t noObjectYet = 1;

struct Slots {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> vacant;
};

Slots& TheSlots() {
    static auto* slots = new Slots;  // never freed: references are still tested while statics are destroyed
    return *slots;
}

}  // namespace

uint32_t* Identity::generations = &noObjectYet;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer must be set again.
        Identity::generations = slots.generations.data();
    }
    _identity.slot = slots.vacant.back();
    _identity.generation = slots.generations[_identity.slot];
    slots.vacant.pop_back();
}

void Object::Expire() {
    // An object may expire before its destructor expires it again. Without this test its slot
    // would become vacant twice, and two objects would share it.
    if (IsAlive()) {
        ++Identity::generations[_identity.slot];
        TheSlots().vacant.push_back(_identity.slot);
    }
}

std::string Object::LogName() const {
    return ShortTypeName(typeid(*this));
}

void DeadReference::Throw(const std::type_info& pointerType, bool wasSet) {
    std::string name = ShortTypeName(pointerType);
    // Drops the '*', as the type passed in is a pointer.
    name.pop_back();
    throw DeadReference(fmt::format("followed a reference to {} {}", wasSet ? "a destroyed" : "no", name));
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the raw
    // name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // Searches back from the first '<', so that scopes inside template arguments do not count:
    // "Platform::Ref<Platform::Door>" gives "Ref<Platform::Door>".
    size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Platform
