#pragma once

#include <utility>

namespace zel {

// Runs an action when the scope is left, whether normally or by an exception.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

}  // namespace zel
