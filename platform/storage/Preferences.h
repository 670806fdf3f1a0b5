#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Service.h"

namespace Platform {

/// Small settings that outlive a run and belong to no player. A value of another type reads as a missing one.
class Preferences final : public Service<Preferences> {
public:
    /// Starts empty when the file is missing or damaged; a damaged one is set aside.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int otherwise = 0);
    static float GetFloat(std::string_view key, float otherwise = 0);
    static std::string GetString(std::string_view key, std::string_view otherwise = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Whether the file was damaged when the run began, until whoever tells the player forgets it.
    static bool FoundDamaged() { return Get()._foundDamaged; }
    static void ForgetDamage() { Get()._foundDamaged = false; }

    /// Writes what has changed now, not only when the application ends. A failure is logged and tried again then.
    static void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Write();
    void Set(std::string_view key, Value value);

    template <class T>
    T Find(std::string_view key, T otherwise) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _foundDamaged = false;
};

}  // namespace Platform
