#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/AsyncOperation.h"

namespace Platform {

enum class ServicesState { Uninitialized, Initializing, Initialized };

/// The start-up of the online services. They are local: each works on a file in one folder, and nothing leaves the
/// machine.
class OnlineServices final : public Service<OnlineServices> {
public:
    explicit OnlineServices(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Ends in a later frame, and fails when the folder cannot be made. Only a start that failed is tried again.
    static std::shared_ptr<AsyncOperation> Start();

    static ServicesState State();

    /// Where the services keep their files.
    static const std::filesystem::path& Folder() { return Get()._folder; }

    /// A player without an account, for this run. Fails unless the services have started.
    static std::shared_ptr<AsyncOperation> SignInAnonymously();
    static bool IsSignedIn() { return Get()._signedIn; }

private:
    std::filesystem::path _folder;
    std::shared_ptr<AsyncOperation> _start;
    bool _signedIn = false;
};

}  // namespace Platform
