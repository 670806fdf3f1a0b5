#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Hook.h"
#include "platform/scene/AsyncOperation.h"

namespace Platform {

/// Settings that the publisher changes without a new build. They are local: a JSON object in one file, read at each
/// fetch; a missing file is an empty configuration.
class RemoteConfig final : public Service<RemoteConfig> {
public:
    using Record = std::map<std::string, std::string, std::less<>>;

    explicit RemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

    /// Ends in a later frame, with `FetchCompleted` just before. It fails, and keeps the last configuration, when the
    /// file cannot be read or holds no JSON object.
    static std::shared_ptr<AsyncOperation> FetchConfigs();

    /// Raised by every fetch that succeeds.
    Hook<> FetchCompleted;

    /// A value of another type reads as a missing one.
    static bool GetBool(std::string_view key, bool otherwise = false);

    /// A text as it stands; any other value as JSON text.
    static std::string GetJson(std::string_view key, std::string_view otherwise = "");

    /// An array of objects whose members are all texts. None for anything else.
    static std::optional<std::vector<Record>> ReadRecords(std::string_view json);

private:
    struct Values;

    std::filesystem::path _file;
    std::shared_ptr<const Values> _values;
};

}  // namespace Platform
