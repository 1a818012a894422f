// The pixel effects: their cost per pixel on a 4096 x 4096 surface beside a plain copy of the same
// bytes, and whole calls on the window's 261 x 213 area with the prompts' sizes up to 32767.

#include "picture/CombinePictures.h"
#include "picture/DrawGradient.h"
#include "picture/DrawSunburst.h"
#include "picture/FadePictures.h"
#include "picture/Surface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

namespace {

constexpr int Side = 4096;
constexpr int AreaWidth = 261;
constexpr int AreaHeight = 213;

// A picture whose neighbouring pixels differ, as in a photograph's noise.
Surface Picture(int width, int height, std::uint32_t seed)
{
    Surface surface(width, height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint32_t *row = surface.Row(y);
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = Surface::ToPixel(static_cast<std::int32_t>(seed >> 8));
        }
    }
    return surface;
}

void PerPixel(benchmark::State &state, std::int64_t pixelsPerCall)
{
    state.SetItemsProcessed(state.iterations() * pixelsPerCall);
}

void Memcpy(benchmark::State &state)
{
    const Surface from = Picture(Side, Side, 1);
    Surface to(Side, Side, 0);
    for (auto _ : state) {
        std::memcpy(to.Bits(), from.Bits(), std::size_t{Side} * Side * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    PerPixel(state, std::int64_t{Side} * Side);
}

// The time of one drawing pass: from the end of the first pass to the end of the last.
void FadePass(benchmark::State &state)
{
    Surface dest = Picture(Side, Side, 1);
    const Surface src = Picture(Side, Side, 2);
    constexpr int passes = 10;
    for (auto _ : state) {
        std::chrono::steady_clock::time_point first;
        std::chrono::steady_clock::time_point last;
        int done = 0;
        FadePictures(dest, src, Side, Side, passes, [&] {
            (++done == 1 ? first : last) = std::chrono::steady_clock::now();
            return true;
        });
        state.SetIterationTime(std::chrono::duration<double>(last - first).count());
    }
    PerPixel(state, std::int64_t{Side} * Side * (passes - 1));
}

// A whole call of one pass: the per-pixel tables, the reading pass and the drawing pass.
void FadeCall(benchmark::State &state)
{
    Surface dest = Picture(Side, Side, 1);
    const Surface src = Picture(Side, Side, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(FadePictures(dest, src, Side, Side, 1, {}));
    PerPixel(state, std::int64_t{Side} * Side);
}

void Combine(benchmark::State &state)
{
    Surface dest = Picture(Side, Side, 1);
    const Surface src = Picture(Side, Side, 2);
    for (auto _ : state) {
        CombinePictures(dest, src, Side, Side);
        benchmark::ClobberMemory();
    }
    PerPixel(state, std::int64_t{Side} * Side);
}

void Sunburst(benchmark::State &state)
{
    Surface surface(Side, Side, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawSunburst(surface, 0, 0, Side - 1, Side - 1, 0, 0xFFFFFF));
    PerPixel(state, std::int64_t{Side} * Side);
}

void Gradient(benchmark::State &state)
{
    Surface surface(Side, Side, 0);
    const auto type = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawGradient(surface, 0, 0, Side, Side, 0, 0xFFFFFF, type));
    PerPixel(state, std::int64_t{Side} * Side);
}

// The window's calls: range(0) and range(1) are the prompts' width and height (the left and top of
// the pointer for the gradient and sunburst come from range(2) and range(3)).
void AreaFadeOnePass(benchmark::State &state)
{
    const Surface start = Picture(AreaWidth, AreaHeight, 1);
    const Surface src = Picture(AreaWidth, AreaHeight, 2);
    Surface dest = start;
    for (auto _ : state)
        benchmark::DoNotOptimize(FadePictures(dest, src, state.range(0), state.range(1), 1, {}));
}

// A fade of range(2) steps up to its first frame: the tables of the whole fade and one pass.
void AreaFadeFirstPass(benchmark::State &state)
{
    const Surface start = Picture(AreaWidth, AreaHeight, 1);
    const Surface src = Picture(AreaWidth, AreaHeight, 2);
    Surface dest = start;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FadePictures(dest, src, state.range(0), state.range(1), state.range(2), [] { return false; }));
}

void AreaCombine(benchmark::State &state)
{
    Surface dest = Picture(AreaWidth, AreaHeight, 1);
    const Surface src = Picture(AreaWidth, AreaHeight, 2);
    for (auto _ : state) {
        CombinePictures(dest, src, state.range(0), state.range(1));
        benchmark::ClobberMemory();
    }
}

void AreaSunburst(benchmark::State &state)
{
    Surface surface(AreaWidth, AreaHeight, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawSunburst(surface, state.range(2), state.range(3), state.range(0), state.range(1),
                                              0, 0xFFFFFF));
}

void AreaGradient(benchmark::State &state)
{
    Surface surface(AreaWidth, AreaHeight, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawGradient(surface, state.range(2), state.range(3), state.range(0),
                                              state.range(1), 0, 0xFFFFFF, state.range(4)));
}

} // namespace

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(FadePass)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FadeCall)->Unit(benchmark::kMillisecond);
BENCHMARK(Combine)->Unit(benchmark::kMillisecond);
BENCHMARK(Sunburst)->Unit(benchmark::kMillisecond);
BENCHMARK(Gradient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(AreaFadeOnePass)->Args({AreaWidth, AreaHeight})->Args({32767, 32767})->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaFadeFirstPass)->Args({AreaWidth, AreaHeight, 10})->Args({AreaWidth, AreaHeight, 99})->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaCombine)->Args({AreaWidth, AreaHeight})->Args({32767, 32767})->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaSunburst)
    ->Args({AreaWidth, AreaWidth, 0, 0})
    ->Args({32767, 32767, 0, 0})
    ->Args({32767, 32767, 130, 106})
    ->Args({32767, 32767, 260, 212})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaGradient)
    ->Args({AreaWidth, AreaHeight, 0, 0, 0})
    ->Args({AreaWidth, AreaHeight, 0, 0, 1})
    ->Args({32767, 32767, 0, 0, 0})
    ->Args({32767, 32767, 0, 0, 1})
    ->Args({32767, 32767, 260, 212, 0})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
