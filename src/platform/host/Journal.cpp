/*
 * Keeps one Journal per run, shared by whoever calls i().
 */
#include "platform/host/Journal.h"

#include "platform/base/RunScoped.h"

namespace platform {

Journal& Journal::i() {
    return runScoped<Journal>();
}

}  // namespace platform
