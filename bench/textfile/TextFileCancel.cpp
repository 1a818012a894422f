// Usage: textfile_cancel <file> [stops]
// How soon a rewrite stops when asked to: Rebuild rewrites the file in place, and a stop is asked for
// at a random moment of it, again and again. Prints, in milliseconds, how long the rewrite took to
// notice the stop and how long until it had returned, with the temporary file gone.
#include "base/Failure.h"
#include "textfile/FileCalls.h"
#include "textfile/RewriteFile.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Print(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%s: median %.1f ms, 90th percentile %.1f ms, most %.1f ms\n", what, values[values.size() / 2],
                values[values.size() * 9 / 10], values.back());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: textfile_cancel <file> [stops]\n");
        return 2;
    }
    const QString file = QFile::decodeName(argv[1]);
    const int stops = argc > 2 ? std::atoi(argv[2]) : 20;
    FileCalls files;

    // A rewrite stopped at its very end, so that the file stays as it was, tells how long one takes.
    const auto started = Clock::now();
    try {
        RewriteFile(file, QString(), QString(), QString(), files, RewriteBufferSize,
                    [](std::int64_t done, std::int64_t total) { return done < total; });
    } catch (const Failure &failure) {
        if (failure.Number() != ECANCELED) {
            std::fprintf(stderr, "textfile_cancel: error %d\n", failure.Number());
            return 1;
        }
    }
    const Clock::duration whole = Clock::now() - started;
    std::printf("a whole rewrite, up to its last moment: %.0f ms\n", Milliseconds(whole));

    std::mt19937 random(std::random_device{}());
    std::vector<double> noticed;
    std::vector<double> returned;
    while (int(noticed.size()) < stops) {
        std::atomic<bool> asked = false;
        std::atomic<Clock::rep> noticedAt = 0;
        std::thread rewrite([&] {
            try {
                // Stopped at the end at the latest, so that the file stays as it was.
                RewriteFile(file, QString(), QString(), QString(), files, RewriteBufferSize,
                            [&](std::int64_t done, std::int64_t total) {
                                if (asked && noticedAt == 0)
                                    noticedAt = Clock::now().time_since_epoch().count();
                                return !asked && done < total;
                            });
            } catch (const Failure &failure) {
                if (failure.Number() != ECANCELED) {
                    std::fprintf(stderr, "textfile_cancel: error %d\n", failure.Number());
                    std::exit(1);
                }
            }
        });
        std::this_thread::sleep_for(std::uniform_real_distribution<double>(0.05, 0.95)(random) * whole);
        const auto askedAt = Clock::now();
        asked = true;
        rewrite.join();
        const auto ended = Clock::now();
        // A stop asked for once the rewrite had reached its end is no stop.
        if (noticedAt == 0)
            continue;
        noticed.push_back(Milliseconds(Clock::time_point(Clock::duration(noticedAt.load())) - askedAt));
        returned.push_back(Milliseconds(ended - askedAt));
    }
    Print("stop noticed", noticed);
    Print("rewrite returned, its temporary file gone", returned);
    return 0;
}
