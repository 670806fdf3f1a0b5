/*
 * Turns the phrases of a level's hints into text keys and localized text, and builds the level's
 * names from its number and bonus flag.
 */
#include "game/meta/walkthrough/Guide.h"

#include "engine/common/localization/LocalizationManager.h"
#include "platform/content/Schema.h"

namespace Quorvel {
namespace {

// Indexed by the value of GuideString, so both lists must keep the same order: CollectFood is 13
// and gives "lgf". A phrase inserted in one list alone shifts the text of those after it.
constexpr std::array<std::string_view, 39> guideKeys{
    "wres1", "wobst", "wprod", "wgoal", "wres2", "wbase", "wtorc",   "wport",   "wtrad",   "wleve",
    "wdrui", "wabil", "wgoat", "lgf",   "lgw",   "lgg",   "lamapgf", "lamapgw", "lamapgg", "lrfm",
    "lrs",   "lub",   "lcptb", "lcpwh", "lcptm", "lcptt", "loc",     "lrb",     "lydnnt",  "whidd",
    "wch2",  "wch3",  "wch4",  "wpuz",  "wtm1",  "wtm2",  "wsal",    "wfou",    "wene"};

}  // namespace

REGISTER_CLASS(Guide);

void Guide::Page::Describe(Schema<Page>& schema) {
    schema.Field("strings", &Page::_strings);
}

void Guide::Describe(Schema<Guide>& schema) {
    schema.Field("lvlNumber", &Guide::_lvlNumber);
    schema.Field("isBonusLvl", &Guide::_isBonusLvl);
    schema.Field("pages", &Guide::_pages);
}

std::string_view Guide::KeyOf(GuideString guideString) {
    // at() throws std::out_of_range for a value beyond the table, where plain indexing would read
    // past its end.
    return guideKeys.at(static_cast<size_t>(guideString));
}

std::string Guide::GetString(GuideString guideString) {
    return LocalizationManager::GetString(KeyOf(guideString));
}

std::string Guide::ScreenshotName() const {
    return (_isBonusLvl ? "bonus_lvl" : "lvl") + std::to_string(_lvlNumber);
}

std::string Guide::LevelName() const {
    return LocalizationManager::GetString(_isBonusLvl ? "bonus_level" : "level") + " " + std::to_string(_lvlNumber);
}

}  // namespace Quorvel
