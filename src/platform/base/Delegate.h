#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/base/Trackable.h"

namespace platform {

template <class Signature>
class Delegate;

// A callback that never allocates: `{this, &Shop::onClick}`, or a lambda that captures up to four
// pointers or numbers. The target may leave out the arguments. Two delegates are equal when they
// are the same method on the same object. Once its owner is gone, a call does nothing.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
    template <class F, class... Bound>
    static constexpr bool CALLABLE =
        std::is_invocable_v<const F&, Bound..., Args...> || std::is_invocable_v<const F&, Bound...>;

    template <class F>
    static constexpr bool FUNCTOR = !std::is_same_v<F, Delegate> && CALLABLE<F>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method, class Class>
    requires std::is_function_v<Method> Delegate(Owner* owner, Method Class::*method)
        : lifetime(*owner) {
        store(BoundMethod<Method, Class>{owner, method});
    }

    // A lambda that ends with `owner`.
    template <class F>
    requires(!std::is_member_pointer_v<F> && FUNCTOR<F>) Delegate(const Trackable* owner, F functor)
        : lifetime(*owner) {
        store(functor);
    }

    // A free function, or a lambda whose captures outlive the delegate.
    template <class F>
    requires FUNCTOR<F> Delegate(F functor) { store(functor); }

    explicit operator bool() const { return thunk != nullptr; }
    bool expired() const { return lifetime.ended(); }
    bool operator==(const Delegate&) const = default;

    Result operator()(Args... args) const {
        if (!thunk || expired()) return Result();
        return thunk(storage, std::forward<Args>(args)...);
    }

private:
    using Storage = std::array<std::byte, 4 * sizeof(void*)>;

    template <class Method, class Class>
    struct BoundMethod {
        Class* owner;
        Method Class::*method;

        template <class... Passed>
        requires std::is_invocable_v<Method Class::*, Class*, Passed...>
        decltype(auto) operator()(Passed&&... args) const {
            return (owner->*method)(std::forward<Passed>(args)...);
        }
    };

    template <class F>
    void store(const F& functor) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(Storage),
                      "a delegate holds only a few pointers or numbers; bind a method instead");
        if constexpr (!std::is_empty_v<F>) std::memcpy(storage.data(), &functor, sizeof(F));
        thunk = &call<F>;
    }

    // Calls a copy, so that the target may replace or destroy the delegate that called it.
    template <class F>
    static Result call(const Storage& stored, [[maybe_unused]] Args... args) {
        std::array<std::byte, sizeof(F)> bytes;
        std::memcpy(bytes.data(), stored.data(), sizeof(F));
        const F functor = std::bit_cast<F>(bytes);
        if constexpr (std::is_invocable_v<const F&, Args...>) {
            return static_cast<Result>(functor(std::forward<Args>(args)...));
        } else {
            return static_cast<Result>(functor());
        }
    }

    Result (*thunk)(const Storage&, Args...) = nullptr;
    Storage storage{};
    Lifetime lifetime;
};

}  // namespace platform
