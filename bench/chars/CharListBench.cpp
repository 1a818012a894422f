// How long the character-set list takes to rebuild when a range field changes: the rows alone,
// and the whole change as the user sees it (caption, clear, 256 list rows).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench/chars/CharListBench

#include "widgets/Clipboard.h"
#include "widgets/QtDialogs.h"
#include "chars/CharList.h"
#include "chars/CharNames.h"
#include "chars/CharSetPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void RowsOfWholeSet(benchmark::State &state)
{
    CharNameTable names;
    names.WriteNames();
    for (auto _ : state)
        benchmark::DoNotOptimize(CharListRows(0, 255, names));
}
BENCHMARK(RowsOfWholeSet);

void RangeChangeOfWholeSet(benchmark::State &state)
{
    CharNameTable names;
    names.WriteNames();
    QtDialogs dialogs;
    SystemClipboard clipboard;
    CharSetPanel panel(nullptr, names, dialogs, clipboard);
    panel.FillCharList(0, 255);
    panel.SwitchOnFullRowSelection();
    panel.show();
    auto *toBox = panel.findChild<QLineEdit *>(QStringLiteral("Text11"));
    bool whole = false;
    for (auto _ : state) {
        // 254 and 255 in turn: every change rebuilds 255 or 256 rows.
        toBox->setText(whole ? QStringLiteral("255") : QStringLiteral("254"));
        whole = !whole;
    }
    if (panel.findChild<QTreeWidget *>(QStringLiteral("ListView1"))->topLevelItemCount() < 255)
        state.SkipWithError("the list was not rebuilt");
}
BENCHMARK(RangeChangeOfWholeSet)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
