#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Service.h"
#include "platform/scene/Routine.h"

namespace Platform {

/// Work that ends in a later frame, on the same thread. A routine waits for it with `co_await operation->Done()`.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    /// Does `work` in the next frame, in the order of the requests. The operation fails when the work throws.
    static std::shared_ptr<AsyncOperation> Start(std::function<void()> work);

    virtual ~AsyncOperation() = default;

    float Progress() const { return _progress; }

    /// Also when it failed.
    bool IsDone() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    Wait Done();

    Hook<> Completed;

protected:
    void SetProgress(float progress) { _progress = progress; }
    void Finish(std::string error = {});

private:
    friend class AsyncQueue;

    float _progress = 0;
    bool _done = false;
    std::string _error;
};

/// The operations that `AsyncOperation::Start` has yet to do.
class AsyncQueue final : public Service<AsyncQueue> {
public:
    void FinishDue();

private:
    friend class AsyncOperation;

    struct Request {
        std::shared_ptr<AsyncOperation> operation;
        std::function<void()> work;
        uint64_t frame;
    };

    std::vector<Request> _requests;
};

}  // namespace Platform
