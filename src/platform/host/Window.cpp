#include "platform/host/Window.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"

namespace platform {
namespace {

constexpr const char* TITLE = "Flitwen";
constexpr int TITLE_BAR_HEIGHT = 48;
constexpr int SMALLEST_WIDTH = 320;
// Where it fits, the width is a multiple of this, at which every art pixel is equally large.
constexpr int CRISP_WIDTH = 640;

ScreenSize desktopSize() {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    return {room.w, room.h};
}

// Without a display, SDL falls back on a driver that shows nothing.
bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events, so a signal must end the process itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The game is one small window among others.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !showsNothing()) return;
    const std::string reason = started ? "none was found" : SDL_GetError();
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("Flitwen needs a display to open its window on: " + reason);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenSize Window::sizeFor(ScreenSize desktop) {
    const int room = std::min(desktop.width, (desktop.height - TITLE_BAR_HEIGHT) * 2 / 3);
    const int step = room >= CRISP_WIDTH ? CRISP_WIDTH : 2;
    const int width = std::max(room / step * step, SMALLEST_WIDTH);
    return {width, width * 3 / 2};
}

// The window stays hidden until it has its renderer, which may have to make it anew.
Window::Window(std::optional<ScreenSize> wanted, bool offscreen)
    : video(offscreen),
      size_(wanted ? *wanted : sizeFor(desktopSize())),
      window(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width,
                              size_.height, SDL_WINDOW_HIDDEN),
             &SDL_DestroyWindow) {
    if (!window) throw FatalError(concat("Cannot open a window: ", SDL_GetError()));
    renewRenderer();
    SDL_ShowWindow(window.get());
}

void Window::renewRenderer() {
    renderer_.emplace(window.get(), size_.width, size_.height);
}

void Window::loadIcon(const std::string& path) {
    try {
        const BitmapDataPtr icon = Picture::decode(Files::read(path));
        std::vector<uint32_t> straight(icon->pixels().size());
        std::ranges::transform(icon->pixels(), straight.begin(), &BitmapData::unpremultiply);
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), icon->width(), icon->height(), 32,
                                               icon->width() * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetWindowIcon(window.get(), surface);
        SDL_FreeSurface(surface);
    } catch (const std::runtime_error& error) {
        log("[Window::loadIcon] ", error.what());
    }
}

void Window::showError(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TITLE, message.c_str(), window.get());
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, all that its globals held looks leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
