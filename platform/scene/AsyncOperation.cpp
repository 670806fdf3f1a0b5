/*
 * Holds work back until a later frame, runs it in the order it was requested, and passes the
 * outcome to the operation that the caller waits on.
 */
#include "platform/scene/AsyncOperation.h"

#include "platform/core/Faults.h"
#include "platform/core/Time.h"

namespace Platform {

std::shared_ptr<AsyncOperation> AsyncOperation::Start(std::function<void()> work) {
    auto operation = std::make_shared<AsyncOperation>();
    AsyncQueue::Get()._requests.push_back({operation, std::move(work), Time::FrameCount()});
    return operation;
}

Wait AsyncOperation::Done() {
    return Wait([self = shared_from_this()] { return self->IsDone(); });
}

void AsyncOperation::Finish(std::string error) {
    // Set before the event is raised, so that its handlers find the operation done and its error
    // in place.
    _progress = 1;
    _done = true;
    _error = std::move(error);
    Guarded(nullptr, [this] { Completed.Raise(); });
}

void AsyncQueue::FinishDue() {
    // Work requested in frame 10 runs in frame 11 at the earliest, so requests made by the work
    // itself cannot keep this loop going.
    while (!_requests.empty() && _requests.front().frame < Time::FrameCount()) {
        // Taken out before it runs, as the work may add requests and so move the elements.
        Request request = std::move(_requests.front());
        _requests.erase(_requests.begin());
        std::string error;
        try {
            request.work();
        } catch (const std::logic_error& mistake) {
            error = mistake.what();
            ReportFault(error);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        request.operation->Finish(std::move(error));
    }
}

}  // namespace Platform
