/*
 * Loads the files one by one and turns what they throw into a list of mistakes, while the library
 * gathers the symbols that content declares and uses. The order matters: gathering starts before
 * the first load, the added steps run after the last, and only then are the symbols judged, so
 * that names declared by a step count too.
 */
#include "platform/content/ContentCheck.h"

#include <algorithm>

#include "platform/content/ClassInfo.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Documents.h"
#include "platform/content/Parameters.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

std::vector<ContentCheckStep::Step>& Steps() {
    // Made on first use, because steps are added by constants in other source files, possibly
    // before this file's own are initialised.
    static std::vector<ContentCheckStep::Step> steps;
    return steps;
}

/// Its own required parameters, and those of what it uses that it leaves to its users. A cycle is left for loading to
/// find.
std::vector<std::string> ArgumentsNeeded(Documents& documents, Documents::File& file, int depthLeft = 16) {
    const Node& document = Documents::Parse(file);
    std::vector<std::string> needed = RequiredParameters(document);
    NodePtr use = document.Find("use");
    // A `use` that may contain parameters names no certain file yet, so it is not followed. If a
    // file requires `a` and uses one that requires `b` and `c`, giving only `b` in `with`, the
    // result is `a` and `c`.
    if (use && depthLeft > 0 && file.kind != DocumentKind::Scene && !use->MayUseParameters()) {
        NodePtr with = document.Find("with");
        for (const std::string& name : ArgumentsNeeded(documents, documents.Find(file.kind, *use), depthLeft - 1)) {
            if (!with || !with->Find(name)) {
                needed.push_back(name);
            }
        }
    }
    return needed;
}

void Load(ContentLibrary& library, Documents::File& file) {
    // Without its arguments such a file could only fail, so it is passed over here.
    if (!ArgumentsNeeded(library.GetDocuments(), file).empty()) {
        return;
    }
    switch (file.kind) {
        // A built scene is a new object each time and must be destroyed, whereas templates and
        // assets stay with the library.
        case DocumentKind::Scene: library.BuildScene(file.name).DestroyNow(); break;
        case DocumentKind::Template: ContentLibrary::LoadTemplate(file.name); break;
        case DocumentKind::Asset: ContentLibrary::Load<Asset>(file.name); break;
    }
}

}  // namespace

ContentCheckStep::ContentCheckStep(Step step) {
    Steps().push_back(step);
}

ContentReport CheckContent(ContentLibrary& library) {
    ContentReport report;
    Symbols symbols;
    library.GatherSymbols(&symbols);
    for (Documents::File* file : library.GetDocuments().All()) {
        // Caught file by file, so that one broken file does not keep the others from being
        // checked. One error may carry several mistakes.
        try {
            Load(library, *file);
        } catch (const ContentError& error) {
            std::ranges::copy(error.Mistakes(), std::back_inserter(report.mistakes));
        }
    }
    for (ContentCheckStep::Step step : Steps()) {
        step(library, symbols, report.mistakes);
    }
    // The library has only a pointer to the local `symbols`, so it must let go of it before this
    // function returns.
    library.GatherSymbols(nullptr);

    std::ranges::copy(symbols.Dangling(), std::back_inserter(report.mistakes));
    // Several files can fail over the same mistake in something they share. Sorting brings the
    // repeats together, as `unique` removes only neighbours, and makes the report's order
    // independent of that of files and steps.
    std::ranges::sort(report.mistakes);
    report.mistakes.erase(std::unique(report.mistakes.begin(), report.mistakes.end()), report.mistakes.end());

    for (const RegisteredClass* registered : RegisteredClass::All()) {
        if (registered->GetKind() == RegisteredClass::Kind::Behaviour &&
            !symbols.IsDeclared("behaviour", registered->Name())) {
            report.unusedBehaviours.emplace_back(registered->Name());
        }
    }
    return report;
}

}  // namespace Platform
