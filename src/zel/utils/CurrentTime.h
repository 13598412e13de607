#pragma once

// The game's wall clock: the calendar is read once a run and then advances with the monotonic
// timer, so changing the device's clock while the game runs gains nothing.
namespace zel::CurrentTime {

// Milliseconds since 1970-01-01 00:00 UTC.
double get();

}  // namespace zel::CurrentTime
