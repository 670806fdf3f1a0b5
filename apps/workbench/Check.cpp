/*
 * Builds an application on a headless screen, has the content library checked, and prints each
 * mistake on stderr and one JSON line on stdout. Only mistakes make the command fail; unused
 * behaviours are listed for information.
 */
#include <fmt/core.h>

#include "apps/workbench/Command.h"
#include "apps/workbench/Result.h"
#include "apps/workbench/Setup.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/HeadlessScreen.h"

namespace Workbench {
namespace {

bool Check(Setup& setup, const std::filesystem::path& content) {
    Application::Settings settings = setup.NewRun();
    settings.inEditor = true;
    if (!content.empty()) {
        // In front of the baked folder, not in its place: sources have no pictures or sounds to refer to.
        settings.contentOverrides.insert(settings.contentOverrides.begin(), content);
    }
    HeadlessScreen screen;
    Application application(settings);

    ContentReport report = CheckContent(ContentLibrary::Get());
    for (const std::string& mistake : report.mistakes) {
        fmt::print(stderr, "{}\n", mistake);
    }
    Result().Number("errors", report.mistakes.size()).List("unused_behaviours", report.unusedBehaviours).Print();
    return report.mistakes.empty();
}

const Command check("check", "Loads every scene, template, asset and string table",
                    [](Options& options) -> Command::Run {
                        // Shared, because the option is read after this function has returned: the
                        // returned function holds the path alive until it runs.
                        auto content = std::make_shared<std::filesystem::path>();
                        options.AddFolder("--content", *content,
                                          "A content folder whose files take the place of the built ones");
                        return [content](Setup& setup) { return Check(setup, *content); };
                    });

}  // namespace
}  // namespace Workbench
