/*
 * Builds the JSON text member by member, in the order of the calls. Values arrive at Add already
 * encoded, while keys are written as given and so must need no escaping.
 */
#include "apps/workbench/Result.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Workbench {

Result& Result::Number(std::string_view key, double value) {
    // Keeps three decimals, so 1.23456 becomes 1.235. JSON has no infinity or NaN, hence null.
    return Add(key, std::isfinite(value) ? fmt::format("{}", std::round(value * 1000) / 1000) : "null");
}

Result& Result::Flag(std::string_view key, bool value) {
    return Add(key, value ? "true" : "false");
}

Result& Result::Text(std::string_view key, std::string_view value) {
    return Add(key, nlohmann::json(value).dump());
}

Result& Result::List(std::string_view key, const std::vector<std::string>& values) {
    return Add(key, nlohmann::json(values).dump());
}

Result& Result::Add(std::string_view key, const std::string& json) {
    _members += fmt::format("{}\"{}\": {}", _members.empty() ? "" : ", ", key, json);
    return *this;
}

void Result::Print() const {
    fmt::print("{{{}}}\n", _members);
    std::fflush(stdout);
}

}  // namespace Workbench
