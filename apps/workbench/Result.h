#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Workbench {

/// One line of the workbench's output: a JSON object whose keys keep their order.
class Result {
public:
    Result& Number(std::string_view key, double value);
    Result& Flag(std::string_view key, bool value);
    Result& Text(std::string_view key, std::string_view value);
    Result& List(std::string_view key, const std::vector<std::string>& values);

    void Print() const;

private:
    Result& Add(std::string_view key, const std::string& json);

    std::string _members;
};

}  // namespace Workbench
