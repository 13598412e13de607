#pragma once

namespace platform {

// A library that is loaded while the program runs, and then stays. Throws FatalError when it, or a
// function that is asked of it, is missing.
class SharedLibrary {
public:
    // Becomes the function pointer that it is assigned to.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    explicit SharedLibrary(const char* fileName);

    Symbol find(const char* functionName) const;

private:
    void* handle;
};

}  // namespace platform
