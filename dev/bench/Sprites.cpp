// Ten thousand moving, rotating sprites as nodes, against SDL's own batching renderer drawing the same.
#include "bench/Benchmarks.h"
#include "engine/Engine.h"
#include "engine/app/Director.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

namespace bench {
namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 16;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kFramesPerRound = 40;
constexpr int kRounds = 3;
constexpr engine::Color kInk{255, 160, 40, 200};

// The middle of a sprite, with y counted upwards, and its turn in degrees.
struct Pose {
    float x;
    float y;
    float degrees;
};

// Depends on nothing but its two arguments, so both renderers draw the same motion. Sprite 100 in
// frame 10 has x = (3700 + 10 * 2) % 640 = 520, y = (10100 + 10 * 1) % 960 = 510 and a turn of 130
// degrees.
Pose PoseOf(int sprite, int frame)
{
    return {static_cast<float>((sprite * 37 + frame * (1 + sprite % 3)) % kWidth),
            static_cast<float>((sprite * 101 + frame * (1 + sprite % 5)) % kHeight),
            static_cast<float>((sprite + frame * 3) % 360)};
}

engine::Image Square()
{
    return {kSide, kSide, engine::Image::Pixels(kSide * kSide, kInk)};
}

void TimeFrames(std::vector<double>& times, const std::function<void(int)>& drawFrame)
{
    // Samples are appended, so the rounds add up: 3 rounds of 40 frames leave 120 samples for each
    // renderer.
    for (int frame = 0; frame < kFramesPerRound; ++frame)
        times.push_back(Milliseconds([&] { drawFrame(frame); }));
}

void TimeNodes(std::vector<double>& times)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "glimmix-bench-square.png";
    // The picture is loaded by path, so the square goes through a temporary file first. None of
    // this setup is timed.
    Square().SavePng(file);
    const engine::Services services;
    engine::Director director({kWidth, kHeight});
    const engine::Picture picture(file.string());
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back(&director.RunningScene().Add<engine::Sprite>(picture));

    // A timed frame includes posing the nodes and the director's step, not the drawing alone.
    TimeFrames(times, [&](int frame) {
        for (int i = 0; i < kSprites; ++i) {
            const Pose pose = PoseOf(i, frame);
            sprites[i]->At(pose.x, pose.y).Rotated(pose.degrees);
        }
        director.Step();
        if (!director.Draw())
            std::exit(EXIT_FAILURE);
    });
    std::filesystem::remove(file);
}

void TimeSdl(std::vector<double>& times)
{
    // The hints must come before the renderer and the texture are created, which is when SDL reads
    // them.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming a render driver makes SDL turn batching off by default, so it is asked for here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        engine::LogError("SDL has no renderer to compare with: {}", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, Square().pixels.data(), kSide * sizeof(engine::Color));
    // The ink is translucent, so the texture has to be blended.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    TimeFrames(times, [&](int frame) {
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const Pose pose = PoseOf(i, frame);
            // SDL wants the top left corner and counts y downwards. A pose at (520, 510) gives a
            // box at (512, 442), and the null centre below turns it about its middle.
            const SDL_FRect box{pose.x - kSide / 2.0f, kHeight - pose.y - kSide / 2.0f, kSide, kSide};
            SDL_RenderCopyExF(renderer, texture, nullptr, &box, pose.degrees, nullptr, SDL_FLIP_NONE);
        }
        // Reading one pixel waits for the drawing to end, as Director::Draw does.
        const SDL_Rect corner{0, 0, 1, 1};
        engine::Color pixel;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    });
    // Destroying the renderer also frees its texture. It goes before the window that it draws to.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void MeasureSprites()
{
    std::vector<double> nodeTimes;
    std::vector<double> sdlTimes;
    // The two take turns, so that a slow spell of the machine is less likely to fall on one alone.
    for (int round = 0; round < kRounds; ++round) {
        TimeNodes(nodeTimes);
        TimeSdl(sdlTimes);
    }
    // Below 1, the nodes took less time than SDL.
    Report("sprites_vs_sdl", Percentile(nodeTimes, 0.5) / Percentile(sdlTimes, 0.5));
}

const Benchmark kManySprites{"sprites", MeasureSprites};

} // namespace
} // namespace bench
