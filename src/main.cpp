#include "app/Launch.h"
#include "platform/host/FrameLoop.h"

// Compiled twice: as the game, and as its debug build.
int main(int argc, char** argv) {
    return platform::runHost(argc, argv, FLITWEN_DEBUG_BUILD, &flitwen::launch);
}
