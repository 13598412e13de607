#pragma once

#include <string>
#include <vector>

// What holds for the running game whatever the player has done. Each names the rules now broken.
namespace test::Rules {

using Faults = std::vector<std::string>;

// Between any two events.
Faults always();
// Once the fades are over: one screen has the player, and the others are gone.
Faults atRest();

// The screens and popups that show, bottom first.
std::vector<std::string> shownScreens();

}  // namespace test::Rules
