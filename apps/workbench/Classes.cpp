/*
 * Prints one JSON line for each registered class, in the order the registry gives them. It returns
 * true even when the content has mistakes, since it only lists.
 */
#include "apps/workbench/Command.h"
#include "apps/workbench/Result.h"
#include "apps/workbench/Setup.h"
#include "platform/content/ClassInfo.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/HeadlessScreen.h"

// Where each class that content can name is written, and whether the game's content uses it.

namespace Workbench {
namespace {

bool ListClasses(Setup& setup) {
    Application::Settings settings = setup.NewRun();
    settings.inEditor = true;
    HeadlessScreen screen;
    Application application(settings);
    // The check covers all of the content, but only its list of unused behaviours is wanted here;
    // its mistakes are not printed.
    const ContentReport report = CheckContent(ContentLibrary::Get());
    for (const RegisteredClass* registered : RegisteredClass::All()) {
        const bool behaviour = registered->GetKind() == RegisteredClass::Kind::Behaviour;
        Result result;
        result.Text("class", registered->Name())
            .Text("kind", behaviour ? "behaviour" : "asset")
            .Text("file", registered->SourceFile());
        // Assets get no such member, as the report is asked about behaviours only. A behaviour
        // counts as used when its name is absent from the unused ones.
        if (behaviour) {
            result.Flag("used", std::ranges::count(report.unusedBehaviours, registered->Name()) == 0);
        }
        result.Print();
    }
    return true;
}

const Command classes("classes", "Lists each class that content can name, with the file it is written in",
                      [](Options&) -> Command::Run { return ListClasses; });

}  // namespace
}  // namespace Workbench
