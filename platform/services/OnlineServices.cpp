#include "platform/services/OnlineServices.h"

#include "platform/storage/Files.h"

namespace Platform {

std::shared_ptr<AsyncOperation> OnlineServices::Start() {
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

}  // namespace Platform
