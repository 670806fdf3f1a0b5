#pragma once

#include <string>

#include "platform/core/Object.h"

namespace Platform {

class ContentLibrary;

template <class T>
class Schema;

/// Authored data that is loaded once and shared by all who refer to it, until the application ends.
///
/// A data asset is a file under `assets/` or is written in place. A class that comes from another kind of file has
/// `static std::unique_ptr<T> Load(ContentLibrary&, std::string_view name)`, which gives null for an unknown name.
class Asset : public Object {
public:
    static void Describe(Schema<Asset>&) {}

    /// The file's name without folder and extension; for one written in place its `name`, or else its class.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::string LogName() const override { return _name; }

private:
    std::string _name;
};

}  // namespace Platform
