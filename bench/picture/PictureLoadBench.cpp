// Reading a large photo into a picture area, and showing the pictures again from memory as Reset
// and Swap do. The photo is the file named by ZELMORA_PHOTO (run.sh makes a 12000 x 9000 one). Run
// it with QT_QPA_PLATFORM=offscreen.

#include "picture/PictureArea.h"
#include "picture/PictureFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

const QSize Shown(261, 213);

QString PhotoPath()
{
    return QString::fromLocal8Bit(qgetenv("ZELMORA_PHOTO"));
}

void ReadPhoto(benchmark::State &state)
{
    for (auto _ : state) {
        const LoadedPicture loaded = ReadPictureFile(PhotoPath(), Shown);
        if (!loaded.error.isEmpty())
            state.SkipWithError(qPrintable(loaded.error));
        benchmark::DoNotOptimize(loaded.picture.constBits());
    }
}

// Both areas, as Reset shows them.
void ShowFromMemory(benchmark::State &state)
{
    const LoadedPicture loaded = ReadPictureFile(PhotoPath(), Shown);
    if (!loaded.error.isEmpty()) {
        state.SkipWithError(qPrintable(loaded.error));
        return;
    }
    QWidget window;
    PictureArea left(&window, "Picture1", QRect(8, 8, 265, 217), QColor(0xC0, 0xC0, 0xC0));
    PictureArea right(&window, "Picture2", QRect(280, 8, 265, 217), Qt::lightGray);
    for (auto _ : state) {
        left.ShowPicture(loaded.picture);
        right.ShowPicture(loaded.picture);
        benchmark::DoNotOptimize(left.hDC().Bits());
    }
}

} // namespace

BENCHMARK(ReadPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowFromMemory)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
