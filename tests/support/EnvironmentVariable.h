#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Platform {

/// Sets a variable of the environment for as long as it exists.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        setenv(name, value.c_str(), true);
    }
    ~EnvironmentVariable() { _before ? setenv(_name, _before->c_str(), true) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

}  // namespace Platform
