#pragma once

#include <string>
#include <vector>

#include "platform/content/Symbols.h"

namespace Platform {

class ContentLibrary;

struct ContentReport {
    std::vector<std::string> mistakes;
    std::vector<std::string> unusedBehaviours;  // registered classes that no scene or template has
};

/// Loads every scene, template and asset without running any. Needs a library that has loaded nothing yet.
/// A file with required parameters is checked through those that use it.
ContentReport CheckContent(ContentLibrary& library);

/// Adds a step to `CheckContent`, for content that is not YAML and for names that only code declares.
/// Make one a constant in the source file of the class that knows that content.
class ContentCheckStep {
public:
    using Step = void (*)(ContentLibrary& library, Symbols& symbols, std::vector<std::string>& mistakes);

    explicit ContentCheckStep(Step step);
};

}  // namespace Platform
