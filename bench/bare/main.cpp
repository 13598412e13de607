// The yardstick: a small SDL program that shows a recorded flight at 60 frames a second, each
// frame as one batch from one texture. It has no game, no sound, no text and no network.

#include <SDL.h>
#include <SDL_image.h>

#include "Flight.h"
#include "Usage.h"

namespace {

// Sizes the index table in main. A frame with more quads than this ends the program in drawFrame.
constexpr int MAX_QUADS = 512;
// Both triangles start at corner 0 and share the diagonal to corner 2.
constexpr int QUAD_TRIANGLES[] = {0, 1, 2, 0, 2, 3};

void require(bool done) {
    if (done) return;
    SDL_Log("bench-bare: %s", SDL_GetError());
    std::exit(EXIT_FAILURE);
}

// Draws the frame at `next`, moves that on to the following one, and gives the number of quads.
int drawFrame(SDL_Renderer* renderer, SDL_Texture* atlas, const int* indices, const char*& next) {
    // The frame is read in place, so the layout here has to match what the recorder wrote.
    const auto [rgb, numQuads] = *reinterpret_cast<const bench::FrameHeader*>(next);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(next + sizeof(bench::FrameHeader));
    const int count = static_cast<int>(numQuads);
    // Four vertices to a quad: 3 quads are 12 vertices of 20 bytes after a header of 8, so `next`
    // moves on by 248 bytes.
    next = reinterpret_cast<const char*>(vertices + count * 4);

    SDL_SetRenderDrawColor(renderer, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, 0xFF);
    SDL_RenderClear(renderer);
    // The count is tested first, so SDL is never told to read indices beyond the table.
    require(count <= MAX_QUADS &&
            SDL_RenderGeometry(renderer, atlas, vertices, count * 4, indices, count * 6) == 0);
    SDL_RenderPresent(renderer);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        SDL_Log("usage: bench-bare FOLDER (as written by bench-game record)");
        return EXIT_FAILURE;
    }
    require(SDL_Init(SDL_INIT_VIDEO) == 0);
    SDL_Window* window =
        SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT, SDL_WINDOW_HIDDEN);
    // No vsync is asked for, as the loop below keeps the pace itself.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    require(renderer);
    SDL_ShowWindow(window);

    char path[FILENAME_MAX];
    SDL_snprintf(path, sizeof path, "%s%s", argv[1], bench::ATLAS_FILE);
    SDL_Texture* atlas = IMG_LoadTexture(renderer, path);
    SDL_snprintf(path, sizeof path, "%s%s", argv[1], bench::FRAMES_FILE);
    void* frames = SDL_LoadFile(path, nullptr);
    require(atlas && frames);
    int indices[MAX_QUADS * 6];
    // Index 7 is the second one of quad 1: 7 / 6 * 4 + 1 = 5.
    for (int i = 0; i < MAX_QUADS * 6; ++i) indices[i] = i / 6 * 4 + QUAD_TRIANGLES[i % 6];

    const char* next = static_cast<const char*>(frames);
    const Uint64 start = SDL_GetTicks64();
    double cpuAtStart = 0;
    int quads = 0;
    for (int frame = 0; frame < bench::WARM_UP_FRAMES + bench::MEASURED_FRAMES; ++frame) {
        // Drops what the warm-up used and drew, so that both averages cover the measured frames
        // alone.
        if (frame == bench::WARM_UP_FRAMES) {
            cpuAtStart = bench::cpuSeconds();
            quads = 0;
        }
        // Counted from the start and not from the last frame, so that rounding and delays do not
        // add up: frame 100 is due after 1666 ms. After a late frame, the next ones follow without
        // a wait until they have caught up.
        const Uint64 due = start + static_cast<Uint64>(frame * 1000 / bench::FRAME_RATE);
        if (const Uint64 now = SDL_GetTicks64(); now < due) SDL_Delay(Uint32(due - now));
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return EXIT_FAILURE;
        }
        quads += drawFrame(renderer, atlas, indices, next);
    }
    std::printf(R"({"cpuMillis": %f, "quads": %f, "peakMegabytes": %f})",
                (bench::cpuSeconds() - cpuAtStart) * 1000 / bench::MEASURED_FRAMES,
                double(quads) / bench::MEASURED_FRAMES, bench::statusMegabytes("VmHWM:"));

    SDL_free(frames);
    SDL_Quit();
}
