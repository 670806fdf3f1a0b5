#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Workbench {

/// Where a command declares what it takes from the command line. A name without dashes is a required positional.
///
/// This keeps CLI11, which is slow to compile, in main.cpp.
class Options {
public:
    explicit Options(CLI::App& command) : _command(command) {}

    void Add(const std::string& name, bool& flag, const std::string& help);
    void Add(const std::string& name, int& value, const std::string& help);
    void Add(const std::string& name, float& value, const std::string& help);
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void AddFolder(const std::string& name, std::filesystem::path& existing, const std::string& help);

private:
    template <class T>
    void AddValue(const std::string& name, T& value, const std::string& help);

    CLI::App& _command;
};

}  // namespace Workbench
