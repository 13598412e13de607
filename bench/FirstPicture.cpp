// Preloaded into a program that knows nothing of it: tells when its first picture has been
// presented, and on what, and ends it there.

#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>
#include <unistd.h>

#include "Usage.h"

namespace {

const char* deviceName() {
    const auto getString =
        reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "no OpenGL";
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    const double presentedAt = bench::wallSeconds();

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf(R"json({"presentedAt": %f, "graphics": "video driver %s, renderer %s, on %s"})json",
                presentedAt, SDL_GetCurrentVideoDriver(), info.name, deviceName());
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
}
