#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"

namespace Platform {

/// Settings that the publisher changes without a new build. They are local: a JSON object in `remote-config.json` in
/// the folder of the online services, read at each fetch; a missing file is an empty configuration.
class RemoteConfig final {
public:
    using Record = std::map<std::string, std::string, std::less<>>;

    /// Ends in a later frame. It fails, and keeps the last configuration, when the file cannot be read or holds no
    /// JSON object.
    static std::shared_ptr<AsyncOperation> FetchConfigs();

    /// A value of another type reads as a missing one.
    static bool GetBool(std::string_view key, bool otherwise = false);

    /// A text as it stands; any other value as JSON text.
    static std::string GetJson(std::string_view key, std::string_view otherwise = "");

    /// An array of objects whose members are all texts. None for anything else.
    static std::optional<std::vector<Record>> ReadRecords(std::string_view json);
};

}  // namespace Platform
