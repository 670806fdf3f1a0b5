/*
 * Builds the command line from the registered commands, runs the one chosen and turns its outcome
 * into the exit code. Each command first declares its options, which bind references to its own
 * settings, and hands back a function; parsing then fills those settings, and only afterwards is
 * the function called.
 */
#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "apps/workbench/Command.h"
#include "apps/workbench/Setup.h"

namespace Workbench {

template <class T>
void Options::AddValue(const std::string& name, T& value, const std::string& help) {
    // A name without a dash is positional and must be given, as "scripts" is; one such as
    // "--frames" may be left out and then keeps the value it had.
    _command.add_option(name, value, help)->required(!name.starts_with('-'));
}

void Options::Add(const std::string& name, bool& flag, const std::string& help) {
    _command.add_flag(name, flag, help);
}

void Options::Add(const std::string& name, int& value, const std::string& help) {
    AddValue(name, value, help);
}

void Options::Add(const std::string& name, float& value, const std::string& help) {
    AddValue(name, value, help);
}

void Options::Add(const std::string& name, std::string& value, const std::string& help) {
    AddValue(name, value, help);
}

void Options::Add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    AddValue(name, values, help);
}

void Options::AddFolder(const std::string& name, std::filesystem::path& existing, const std::string& help) {
    _command.add_option(name, existing, help)->check(CLI::ExistingDirectory);
}

}  // namespace Workbench

namespace {

int Start(int argc, char** argv) {
    using namespace Workbench;

    // Must outlive the parser below, which writes straight into its fields.
    Setup setup;
    CLI::App options("The authors' tool: checks, draws, plays and measures the game.");
    // Set before the subcommands are added, since they inherit the fallthrough: it lets
    // "--user-dir" stand after the command's name too.
    options.require_subcommand(1)->fallthrough();
    options.add_option("--user-dir", setup.userFolder, "Keep saves, preferences and the log here");
    options
        .add_option("--also", setup.extraContent, "Baked content to search before the game's, such as build/fixtures")
        ->check(CLI::ExistingDirectory);

    std::vector<std::pair<CLI::App*, Command::Run>> commands;
    for (const Command* command : Command::All()) {
        CLI::App* own = options.add_subcommand(command->name, command->purpose);
        Options declared(*own);
        commands.emplace_back(own, command->declare(declared));
    }
    // Returns from here on a wrong command line or a request for help.
    CLI11_PARSE(options, argc, argv);

    // Always finds one, as parsing demands exactly one subcommand.
    auto chosen = std::ranges::find_if(commands, [](const auto& command) { return command.first->parsed(); });
    // Stays false if the command is cut short before it returns.
    bool succeeded = false;
    Guarded(nullptr, [&] { succeeded = chosen->second(setup); });
    return succeeded && setup.faults.Count() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Start(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
