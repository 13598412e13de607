/*
 * Remembers for each run which network carries its requests: its own CurlNetwork, until use points
 * it to another.
 */
#include "platform/host/HttpNetwork.h"

#include "platform/base/RunScoped.h"
#include "platform/host/CurlNetwork.h"

namespace platform {
namespace {

struct OfRun {
    CurlNetwork library;
    HttpNetwork* chosen = &library;
};

}  // namespace

HttpNetwork& HttpNetwork::ofRun() {
    return *runScoped<OfRun>().chosen;
}

void HttpNetwork::use(HttpNetwork& network) {
    runScoped<OfRun>().chosen = &network;
}

}  // namespace platform
