#pragma once

#include <string>

namespace classic {

// Makes every font file in the folder available by its family name, from now until the process
// ends. The folder "fonts" of the application folder needs no such call.
void registerFontFolder(const std::string& folder);

}  // namespace classic
