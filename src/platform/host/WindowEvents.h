#pragma once

namespace platform {

class Host;

// Hands the host every event that the window has, as the phone's finger, keys and lifecycle.
// While there is none, sleeps for up to that long.
void deliverWindowEvents(Host& host, double waitSeconds);

}  // namespace platform
