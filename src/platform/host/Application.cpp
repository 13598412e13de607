#include "platform/host/Application.h"

#include "platform/base/RunScoped.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

Application& Application::i() {
    return runScoped<Application>();
}

void Application::requestGarbageCollection() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
