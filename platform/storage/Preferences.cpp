/*
 * Holds settings in a map in memory and keeps them in a file as one JSON object. The static
 * functions act on the instance that Get returns. Setting and deleting only mark the map as
 * changed; Save and the destructor write the file, and only when that mark is set.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Platform {

using Json = nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    try {
        Files::RemoveLeftovers(_file.parent_path());
        Load();
    } catch (const FileError& error) {
        Log::Error("Preferences: {}", error.what());
    }
}

Preferences::~Preferences() {
    try {
        Write();
    } catch (const std::exception& error) {  // not out of a destructor: the changes are lost, and the log says so
        Log::Error("Preferences: {}", error.what());
    }
}

void Preferences::Load() {
    if (!Files::Exists(_file)) {
        return;
    }
    // Without exceptions a syntax error gives a discarded value, which is no object, so broken
    // text and a valid [1] are both set aside.
    Json stored = Json::parse(Files::Read(_file), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        Log::Error("Preferences: {} is damaged and is set aside", _file.string());
        // Set before the file is moved, so the damage is remembered even if SetAside throws.
        _foundDamaged = true;
        Files::SetAside(_file);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            // A whole float stays a float over a round trip: 2.0 is dumped with its decimal point
            // and so is not parsed as an integer.
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

void Preferences::Save() {
    Get().Write();
}

void Preferences::Write() {
    if (!_changed) {
        return;
    }
    Json stored = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    try {
        // Text that is not UTF-8 is repaired, because dump would by default throw something that
        // the catch below does not take. _changed is cleared only after a write that succeeded, so
        // the next call repeats a failed one.
        Files::Write(_file, stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
        _changed = false;
    } catch (const FileError& error) {
        Log::Error("Preferences: {}", error.what());
    }
}

template <class T>
T Preferences::Find(std::string_view key, T otherwise) const {
    auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : otherwise;
}

void Preferences::Set(std::string_view key, Value value) {
    auto [entry, added] = _values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without added, storing 0 under a new key would pass for
    // no change.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::HasKey(std::string_view key) {
    return Get()._values.contains(key);
}

int Preferences::GetInt(std::string_view key, int otherwise) {
    return Get().Find(key, otherwise);
}

float Preferences::GetFloat(std::string_view key, float otherwise) {
    return Get().Find(key, otherwise);
}

std::string Preferences::GetString(std::string_view key, std::string_view otherwise) {
    return Get().Find(key, std::string(otherwise));
}

void Preferences::SetInt(std::string_view key, int value) {
    Get().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Get().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Get().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Get()._changed |= Get()._values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // Must come before clear, after which nothing tells that entries were there.
    Get()._changed |= !Get()._values.empty();
    Get()._values.clear();
}

}  // namespace Platform
