#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/Renderer.h"
#include "platform/host/HostOptions.h"

namespace platform {

// The window that is the device's screen, and the renderer that draws on it.
class Window {
public:
    // The largest 2:3 window that suits a desktop with that much room.
    static ScreenSize sizeFor(ScreenSize desktop);

    // An offscreen window needs no display. Throws FatalError when there can be no window.
    Window(std::optional<ScreenSize> wanted, bool offscreen);

    ScreenSize size() const { return size_; }
    gpu::Renderer& renderer() { return *renderer_; }
    // After the GPU context was lost.
    void renewRenderer();

    // A picture that is missing or damaged is only logged.
    void loadIcon(const std::string& path);
    // Waits until the user has dismissed the message.
    void showError(const std::string& message);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    ScreenSize size_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::optional<gpu::Renderer> renderer_;
};

}  // namespace platform
