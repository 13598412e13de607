#pragma once

#include <memory>

namespace platform {

// Base of every object that is called back. Whoever keeps a pointer to it also keeps its
// Lifetime, and so never reaches an object that is gone. Always inherit it virtually.
class Trackable {
public:
    Trackable() = default;
    // A copy is another object, with a life of its own.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

private:
    friend class Lifetime;
    std::shared_ptr<const char> token = std::make_shared<const char>();
};

// Tells whether a Trackable still exists. One made without an owner never ends.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Trackable& owner) : token(owner.token), tracked(true) {}

    bool ended() const { return tracked && token.expired(); }

    // Differs for two objects even when the second took the address of the first.
    bool operator==(const Lifetime& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    std::weak_ptr<const char> token;
    bool tracked = false;
};

}  // namespace platform
