#pragma once

#include <string>

struct _PangoContext;

namespace classic {

// Makes every font file in the folder available by its family name, from now until the process
// ends. The folder "fonts" of the application folder needs no such call.
void registerFontFolder(const std::string& folder);

// For the text engine: the fonts, which are set up when they are first asked for.
_PangoContext* fontContext();

// Whether the file is one of the fonts of a folder given to registerFontFolder, or of the
// application folder's "fonts": the game's own faces.
bool isOwnFontFile(const std::string& path);

}  // namespace classic
