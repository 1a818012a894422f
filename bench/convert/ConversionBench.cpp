// A paste of many tokens into a number box of the conversion panel, through the real widgets, the
// core conversion alone per token, and a keystroke at the end of a long box, alone and in the panel.

#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "widgets/Clipboard.h"
#include "widgets/QtDialogs.h"
#include "convert/BoxConversion.h"
#include "convert/LongTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Tokens for the values 0 to 255 over and over, so that every box gets an entry for each token.
QString Tokens(Notation notation, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        const int value = i % 256;
        if (i > 0)
            text += u' ';
        switch (notation) {
        case Notation::Hex:
            text += QString::number(value, 16).toUpper();
            break;
        case Notation::Dec:
            text += QString::number(value);
            break;
        case Notation::Bin:
            text += QString::number(value, 2);
            break;
        case Notation::Char:
            break;
        }
    }
    return text;
}

// The main window, made on first use; it must go before the application does.
std::unique_ptr<Form1> mainWindow;

Form1 &Window()
{
    static QtDialogs dialogs;
    static SystemClipboard clipboard;
    static RunTime runTime;
    static FileCalls files;
    if (!mainWindow) {
        mainWindow = std::make_unique<Form1>(runTime, dialogs, clipboard, files);
        mainWindow->show();
        QApplication::processEvents();
    }
    return *mainWindow;
}

// The conversion box of the main window that shows `notation`, found by its name.
LongTextBox *Box(Form1 &form, Notation notation)
{
    const PerBox<const char *> names{.Hex = "Text13", .Dec = "Text12", .Char = "Text14", .Bin = "Text15"};
    return form.findChild<LongTextBox *>(QLatin1String(names.Of(notation)));
}

// Select all and paste, as the user does; the time runs from the paste to the three other boxes
// rebuilt and, with `repaint`, the window painted again.
void PasteIntoPanel(benchmark::State &state, Notation notation, bool repaint)
{
    Form1 &form = Window();
    LongTextBox *source = Box(form, notation);
    const QString text = Tokens(notation, static_cast<int>(state.range(0)));
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        source->setText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
        source->selectAll();
        source->paste();
        if (repaint)
            form.repaint();
    }
    if (source->text() != text || Box(form, Notation::Char)->text().isEmpty())
        state.SkipWithError("the paste did not reach the panel");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One digit typed at the end of a box of decimal tokens, until the box is painted again: in a box of
// its own, and in the panel's Dec box, where every keystroke rebuilds the other three boxes.
void TypeAtTheEnd(benchmark::State &state, bool inPanel)
{
    std::unique_ptr<LongTextBox> alone;
    LongTextBox *box = nullptr;
    if (inPanel) {
        box = Box(Window(), Notation::Dec);
    } else {
        alone = std::make_unique<LongTextBox>();
        alone->resize(Box(Window(), Notation::Dec)->size());
        alone->show();
        box = alone.get();
    }
    box->setText(Tokens(Notation::Dec, static_cast<int>(state.range(0))));
    box->setCursorPosition(box->text().size());
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(box, &key);
        box->viewport()->repaint();
    }
    if (!box->text().endsWith(u'7'))
        state.SkipWithError("the keystroke did not reach the box");
}

void CoreConversion(benchmark::State &state, Notation notation)
{
    const QString text = Tokens(notation, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertFrom(notation, text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(PasteIntoPanel, Dec, Notation::Dec, false)->Arg(32'768)->Arg(200'000);
BENCHMARK_CAPTURE(PasteIntoPanel, Hex, Notation::Hex, false)->Arg(32'768)->Arg(200'000);
BENCHMARK_CAPTURE(PasteIntoPanel, Bin, Notation::Bin, false)->Arg(32'768)->Arg(200'000);
BENCHMARK_CAPTURE(PasteIntoPanel, DecRepainted, Notation::Dec, true)->Arg(32'768)->Arg(200'000);
BENCHMARK_CAPTURE(TypeAtTheEnd, Box, false)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeAtTheEnd, Panel, true)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoreConversion, Dec, Notation::Dec)->Arg(200'000);
BENCHMARK_CAPTURE(CoreConversion, Hex, Notation::Hex)->Arg(200'000);
BENCHMARK_CAPTURE(CoreConversion, Bin, Notation::Bin)->Arg(200'000);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainWindow.reset();
    return 0;
}
