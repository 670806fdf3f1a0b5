#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/workbench/Options.h"

namespace Workbench {

class Setup;

/// A command of the workbench. Make one a constant in its own source file.
class Command {
public:
    /// What the command does once its options are read. False makes the workbench exit non-zero, as any fault does.
    using Run = std::function<bool(Setup& setup)>;

    /// `declare` adds the command's options and gives what is to run.
    Command(std::string name, std::string purpose, Run (*declare)(Options& options));

    static const std::vector<const Command*>& All() { return Registered(); }

    const std::string name;
    const std::string purpose;
    Run (*const declare)(Options& options);

private:
    static std::vector<const Command*>& Registered();
};

}  // namespace Workbench
