/*
 * Collects commands as their constructors run. The list is a function's static, so it exists
 * before the first constant registers, whatever order the source files are initialised in.
 */
#include "apps/workbench/Command.h"

namespace Workbench {

Command::Command(std::string name, std::string purpose, Run (*declare)(Options&))
    : name(std::move(name)), purpose(std::move(purpose)), declare(declare) {
    Registered().push_back(this);
}

std::vector<const Command*>& Command::Registered() {
    static std::vector<const Command*> commands;
    return commands;
}

}  // namespace Workbench
