#pragma once

#include <string>
#include <string_view>

struct _PangoContext;

namespace classic {

// The pixel face of the letters that the game's own faces lack, Korean and Japanese above all. It
// comes with the game, in the folder "fonts" of the application folder under this file name, and is
// known by a family name of its own, so that no other copy of it on the system stands in for it.
constexpr std::string_view FALLBACK_FACE_FILE = "unifont_jp.otf";
constexpr const char* FALLBACK_FAMILY = "Flitwen Fallback";

// Makes every font file in the folder available by its family name, from now until the process
// ends. The folder "fonts" of the application folder needs no such call.
void registerFontFolder(const std::string& folder);

// For the text engine: the fonts, which are set up when they are first asked for.
_PangoContext* fontContext();

// Whether the file is one of the fonts of a folder given to registerFontFolder, or of the
// application folder's "fonts": the game's own faces.
bool isOwnFontFile(const std::string& path);

// Whether one of those folders holds the fallback face.
bool hasFallbackFace();

}  // namespace classic
