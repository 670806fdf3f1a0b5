/*
 * Loads a JSON object from a local file into a pointer shared by the whole class, and answers
 * lookups from it. Until a first fetch succeeds, lookups return the caller's fallback. ReadRecords
 * uses none of this state and only converts the text it is given.
 */
#include "platform/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassWide.h"
#include "platform/services/OnlineServices.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

/// The object of the last fetch that succeeded.
ClassWide<std::shared_ptr<const nlohmann::json>> fetched;

}  // namespace

std::shared_ptr<AsyncOperation> RemoteConfig::FetchConfigs() {
    return AsyncOperation::Start([] {
        const std::filesystem::path file = OnlineServices::Folder() / "remote-config.json";
        // Built apart from the shared pointer: an error in reading, parsing or the check below
        // throws before the old configuration is replaced.
        auto object = std::make_shared<const nlohmann::json>(
            Files::Exists(file) ? nlohmann::json::parse(Files::Read(file)) : nlohmann::json::object());
        if (!object->is_object()) {
            throw std::runtime_error(file.string() + " holds no JSON object");
        }
        *fetched = std::move(object);
    });
}

bool RemoteConfig::GetBool(std::string_view key, bool otherwise) {
    if (!*fetched) {
        return otherwise;
    }
    const nlohmann::json& object = **fetched;
    auto found = object.find(std::string(key));
    // Nothing is converted, so 1 or "true" gives the fallback.
    return found != object.end() && found->is_boolean() ? found->get<bool>() : otherwise;
}

std::string RemoteConfig::GetJson(std::string_view key, std::string_view otherwise) {
    if (!*fetched) {
        return std::string(otherwise);
    }
    const nlohmann::json& object = **fetched;
    auto found = object.find(std::string(key));
    // An explicit null counts as missing.
    if (found == object.end() || found->is_null()) {
        return std::string(otherwise);
    }
    // The string "hi" comes back without quotes, the array [1, 2] as the text [1,2].
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<std::vector<RemoteConfig::Record>> RemoteConfig::ReadRecords(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which fails the array test too.
    nlohmann::json array = nlohmann::json::parse(json, nullptr, false);
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::vector<Record> records;
    // One unfit element voids the whole result, while an empty array gives an empty list and not
    // none.
    for (const nlohmann::json& element : array) {
        if (!element.is_object()) {
            return std::nullopt;
        }
        Record& record = records.emplace_back();
        for (const auto& [member, value] : element.items()) {
            if (!value.is_string()) {
                return std::nullopt;
            }
            record.emplace(member, value.get<std::string>());
        }
    }
    return records;
}

}  // namespace Platform
