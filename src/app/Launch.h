#pragma once

namespace flitwen {

// Starts the app on the platform's stage; everything after this happens frame by frame.
void launch();

}  // namespace flitwen
