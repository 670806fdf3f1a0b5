/*
 * Two content check steps for the localization data. The first reads the table of each translated
 * language, declares every key it finds as a symbol, and reports flaws within a table before it
 * compares the tables with each other. The second walks the localization folders and declares the
 * picture names.
 */
#include <set>

#include <fmt/core.h>

#include "engine/common/localization/Locale.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/Files.h"

namespace Vorlune::Common {
namespace {

/// Declares the text keys, and reports where one language has a key that another lacks, or a key twice.
void CheckTables(ContentLibrary& library, Symbols& symbols, std::vector<std::string>& mistakes) {
    // An entry is made for each table file even if the file is not found. The empty optional then
    // marks a missing table, as distinct from one without texts.
    std::map<std::string, std::optional<StringTable>> tables;
    std::set<std::string> keys;
    for (SystemLanguage language : TranslatedLanguages) {
        std::optional<StringTable>& table = tables[TableFileOf(language)];
        if (auto file = library.FindFile(TableFileOf(language))) {
            const std::string text = Files::Read(*file);
            table = ParseStringTable(text);
            for (const std::string& key : KeysOfCutTexts(text)) {
                mistakes.push_back(fmt::format("{}: the text '{}' holds a semicolon, which ends it",
                                               TableFileOf(language).string(), key));
            }
            for (const std::string& key : KeysDefinedTwice(text)) {
                mistakes.push_back(fmt::format("{}: the text '{}' is given twice, and only the first counts",
                                               TableFileOf(language).string(), key));
            }
            for (const auto& [key, text] : *table) {
                keys.insert(key);
                symbols.Declare(LocalizationKey, key);
            }
        }
    }
    // This needs a second pass, because `keys` is complete only when all tables are read: a key
    // that only the last one has is reported for each of the others.
    for (const auto& [file, table] : tables) {
        for (const std::string& key : keys) {
            if (!table) {
                mistakes.push_back(file + ": the table is missing");
                break;
            }
            if (!table->contains(key)) {
                mistakes.push_back(fmt::format("{}: there is no text '{}'", file, key));
            }
        }
    }
}

/// Declares the names of the pictures that any language has, in any of the content's roots.
void DeclareImages(ContentLibrary& library, Symbols& symbols, std::vector<std::string>&) {
    for (const std::filesystem::path& folder : library.FindFiles(LocalizationPath)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                // The name goes in without its folder but with its extension, the form in which
                // `GetImage` takes it.
                symbols.Declare(LocalizationImageName, entry.path().filename().string());
            }
        }
    }
}

const ContentCheckStep tableStep(CheckTables);
const ContentCheckStep imageStep(DeclareImages);

}  // namespace
}  // namespace Vorlune::Common
