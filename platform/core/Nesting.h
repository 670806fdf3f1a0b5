#pragma once

namespace Platform {

/// Counts itself in `depth` while it lives, so that a list knows whether it is being walked.
class Nesting {
public:
    explicit Nesting(int& depth) : _depth(++depth) {}
    Nesting(const Nesting&) = delete;
    ~Nesting() { --_depth; }

private:
    int& _depth;
};

}  // namespace Platform
