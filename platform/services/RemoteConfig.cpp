#include "platform/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace Platform {

struct RemoteConfig::Values {
    nlohmann::json object;
};

std::shared_ptr<AsyncOperation> RemoteConfig::FetchConfigs() {
    return AsyncOperation::Start([] {
        RemoteConfig& self = Get();
        auto values = std::make_shared<Values>();
        values->object =
            Files::Exists(self._file) ? nlohmann::json::parse(Files::Read(self._file)) : nlohmann::json::object();
        if (!values->object.is_object()) {
            throw std::runtime_error(self._file.string() + " holds no JSON object");
        }
        self._values = std::move(values);
        self.FetchCompleted.Raise();
    });
}

bool RemoteConfig::GetBool(std::string_view key, bool otherwise) {
    const std::shared_ptr<const Values>& values = Get()._values;
    if (!values) {
        return otherwise;
    }
    auto found = values->object.find(std::string(key));
    return found != values->object.end() && found->is_boolean() ? found->get<bool>() : otherwise;
}

std::string RemoteConfig::GetJson(std::string_view key, std::string_view otherwise) {
    const std::shared_ptr<const Values>& values = Get()._values;
    if (!values) {
        return std::string(otherwise);
    }
    auto found = values->object.find(std::string(key));
    if (found == values->object.end() || found->is_null()) {
        return std::string(otherwise);
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<std::vector<RemoteConfig::Record>> RemoteConfig::ReadRecords(std::string_view json) {
    nlohmann::json array = nlohmann::json::parse(json, nullptr, false);
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::vector<Record> records;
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
