#pragma once

#include <iosfwd>

namespace drive {

class App;

// The whole life of the driver's process: reads the options, starts the app on a test device, and
// answers each line of `input` with one line of JSON. Gives the exit status.
int runDriver(App& app, int argc, const char* const* argv, std::istream& input,
              std::ostream& output);

}  // namespace drive
