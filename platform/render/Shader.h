#pragma once

#include <memory>
#include <string>

#include "platform/content/Asset.h"

namespace Platform {

/// The text of a file of the shaders folder.
class Shader final : public Asset {
public:
    static std::unique_ptr<Shader> Load(ContentLibrary& library, std::string_view name);

    explicit Shader(std::string source) : _source(std::move(source)) {}

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

}  // namespace Platform
