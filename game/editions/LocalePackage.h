#pragma once

#include <string>
#include <vector>

#include "game/Namespaces.h"
#include "platform/content/Asset.h"

namespace Telvane::EditionsUpgrade {

/// One language of the edition's localisation, such as "French (fr)". The asset's name is the locale's.
class PackageLocale final : public Asset {
public:
    static void Describe(Schema<PackageLocale>& schema);

    /// Two letters, such as "fr".
    const std::string& Code() const { return _code; }

private:
    std::string _code;
};

/// The locales of the edition, and which of them is selected for this run.
class LocalePackage final : public Asset {
public:
    static void Describe(Schema<LocalePackage>& schema);

    /// At first the locale of the device's language, or else the package's first.
    static Ref<PackageLocale> SelectedLocale();
    static void SetSelectedLocale(Ref<PackageLocale> locale);

private:
    std::vector<Ref<PackageLocale>> _locales;
};

}  // namespace Telvane::EditionsUpgrade
