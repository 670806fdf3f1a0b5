#pragma once

#include <utility>

namespace Platform {

class ClassWideState {
public:
    ClassWideState(const ClassWideState&) = delete;

    /// Puts every `ClassWide` back to its first value. The application does this when it ends.
    static void ResetAll() {
        for (ClassWideState* state = first; state; state = state->_next) {
            state->Reset();
        }
    }

protected:
    ClassWideState() : _next(std::exchange(first, this)) {}
    ~ClassWideState() = default;

private:
    virtual void Reset() = 0;

    static inline ClassWideState* first = nullptr;
    ClassWideState* _next;
};

/// A static variable that lasts for one run of the application. Declare it `static`, and nothing else.
template <class T>
class ClassWide final : ClassWideState {
public:
    explicit ClassWide(T initial = {}) : _initial(initial), _value(std::move(initial)) {}

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override { _value = _initial; }

    const T _initial;
    T _value;
};

}  // namespace Platform
