/*
 * Wraps dlopen and dlsym, passing both results through one check that turns null into a FatalError
 * with dlerror's text.
 */
#include "platform/host/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/base/Text.h"
#include "platform/host/Application.h"

namespace platform {
namespace {

void* checked(void* found) {
    if (!found) throw FatalError(concat("Cannot load a library: ", dlerror()));
    return found;
}

}  // namespace

// RTLD_LOCAL keeps the library's symbols from resolving references in libraries loaded later.
SharedLibrary::SharedLibrary(const char* fileName)
    : handle(checked(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL))) {}

SharedLibrary::Symbol SharedLibrary::find(const char* functionName) const {
    return {checked(dlsym(handle, functionName))};
}

}  // namespace platform
