/*
 * Derives the state of the services from one stored start operation, which creates their folder.
 */
#include "platform/services/OnlineServices.h"

#include <stdexcept>

#include "platform/storage/Files.h"

namespace Platform {

std::shared_ptr<AsyncOperation> OnlineServices::Start() {
    // Calls made during or after a good start share its operation; a failed one counts as
    // uninitialized and is replaced.
    if (State() == ServicesState::Uninitialized) {
        Get()._start = AsyncOperation::Start([] { Files::CreateFolder(Get()._folder); });
    }
    return Get()._start;
}

ServicesState OnlineServices::State() {
    const std::shared_ptr<AsyncOperation>& start = Get()._start;
    if (!start || start->Failed()) {
        return ServicesState::Uninitialized;
    }
    return start->IsDone() ? ServicesState::Initialized : ServicesState::Initializing;
}

std::shared_ptr<AsyncOperation> OnlineServices::SignInAnonymously() {
    return AsyncOperation::Start([] {
        // Tested inside the operation, so the caller sees a failed operation and not an exception.
        if (State() != ServicesState::Initialized) {
            throw std::runtime_error("the online services have not started");
        }
        Get()._signedIn = true;
    });
}

}  // namespace Platform
