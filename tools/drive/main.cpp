// flitwen-drive: the game without a display, played by commands on standard input.

#include <iostream>

#include "drive/Driver.h"
#include "drive/Flitwen.h"

int main(int argc, char** argv) {
    drive::Flitwen game;
    return drive::runDriver(game, argc, argv, std::cin, std::cout);
}
