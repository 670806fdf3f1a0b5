/*
 * Keeps one chosen locale for the whole class, picked on first request by matching the device's
 * language against the loaded package, and kept until SetSelectedLocale replaces it.
 */
#include "game/editions/LocalePackage.h"

#include <algorithm>

#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"
#include "platform/core/ClassWide.h"
#include "platform/render/Screen.h"

namespace Telvane::EditionsUpgrade {
namespace {

constexpr std::string_view packageName = "Locales";

ClassWide<Ref<PackageLocale>> selected;

}  // namespace

REGISTER_CLASS(PackageLocale);
REGISTER_CLASS(LocalePackage);

void PackageLocale::Describe(Schema<PackageLocale>& schema) {
    schema.Field("code", &PackageLocale::_code).Required();
}

void LocalePackage::Describe(Schema<LocalePackage>& schema) {
    schema.Field("locales", &LocalePackage::_locales).Required().Check([](LocalePackage& package, const Node& locales) {
        // SelectedLocale falls back to the front of this list, which must therefore exist.
        if (package._locales.empty()) {
            locales.Expected("at least one locale");
        }
    });
}

Ref<PackageLocale> LocalePackage::SelectedLocale() {
    // With "en" and "fr" in the package, in that order, a device language of "fr" selects "fr" and
    // one of "de" selects "en". A locale set before the first call skips the load, and setting a
    // null one makes the next call choose afresh.
    if (!*selected) {
        const std::vector<Ref<PackageLocale>>& locales = ContentLibrary::Load<LocalePackage>(packageName)->_locales;
        const std::string device = Screen::Get().DeviceLanguage();
        auto found =
            std::ranges::find_if(locales, [&](const Ref<PackageLocale>& locale) { return locale->Code() == device; });
        *selected = found != locales.end() ? *found : locales.front();
    }
    return *selected;
}

void LocalePackage::SetSelectedLocale(Ref<PackageLocale> locale) {
    *selected = locale;
}

}  // namespace Telvane::EditionsUpgrade
