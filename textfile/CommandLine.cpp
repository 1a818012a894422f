/*
 * Parses the command-line options for converting or counting line breaks and applies the chosen
 * action to each named file in turn. WantsCommandLine looks at the raw arguments before any
 * application object exists; RunCommandLine then uses QCommandLineParser to require exactly one of
 * --rebuild, --protect, --unprotect or --info, does every file through the given FileCalls, and
 * writes results to out and errors to err. A failing file is reported and the remaining files are
 * still done, and the returned status tells whether any file failed or the arguments were
 * unusable.
 */
#include "textfile/CommandLine.h"

#include "base/ErrorText.h"
#include "base/FailureNumber.h"
#include "textfile/LineBreakConversion.h"
#include "textfile/LineBreakCount.h"
#include "textfile/RewriteFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The command's name in its messages.
const QString Program = QStringLiteral("zelmora");

// The reason the window's message gives after the error's number.
QString Reason(const Failure &failure)
{
    const QString description = FailureDescription(failure);
    // A failure with no description still names its number, as in "Error #5".
    return description.isEmpty() ? QCoreApplication::translate("CommandLine", "Error #%1").arg(failure.Number())
                                 : description;
}

} // namespace

bool WantsCommandLine(int argc, const char *const *argv)
{
    // Starts at 1 to skip the program name. For example "zelmora -platform offscreen" gives false
    // and the windows open, while "zelmora --info a.txt" gives true.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--") || argument == "-h" || argument == "-?" || argument == "-v")
            return true;
    }
    return false;
}

CommandLineStatus RunCommandLine(const QStringList &arguments, FileCalls &calls, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Converts the line breaks of text files in place, as the Text File Tools window does:\n"
                                    "each file is rewritten into a new file beside it, flushed to disk and put in its\n"
                                    "place in one step, so that it holds its old or its new content whatever happens.\n"
                                    "Without an option the windows open."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Each conversion option is paired with the conversion it selects, so one list serves both to
    // register the options and to find which one was given.
    const std::vector<std::pair<QCommandLineOption, LineBreakConversion>> conversions = {
        {QCommandLineOption(QStringLiteral("rebuild"),
                            QCoreApplication::translate("CommandLine",
                                                        "Turn every LF into CR LF (a CR LF becomes CR CR LF).")),
         LineBreakConversion::Rebuild},
        {QCommandLineOption(QStringLiteral("protect"),
                            QCoreApplication::translate("CommandLine", "Turn every CR LF into CR CR LF.")),
         LineBreakConversion::Protect},
        {QCommandLineOption(QStringLiteral("unprotect"),
                            QCoreApplication::translate("CommandLine", "Turn every CR CR LF back into CR LF.")),
         LineBreakConversion::Unprotect},
    };
    const QCommandLineOption info(QStringLiteral("info"),
                                  QCoreApplication::translate("CommandLine",
                                                              "Print how many LF, CR LF and CR CR LF line breaks "
                                                              "each file holds, without changing it."));
    for (const auto &[option, conversion] : conversions)
        parser.addOption(option);
    parser.addOption(info);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("CommandLine", "The text files, done one after the other."),
                                 QCoreApplication::translate("CommandLine", "FILE..."));

    // Every argument error ends the same way: the message, a hint to --help and the usage status,
    // before any file is touched.
    const auto usageError = [&](const QString &text) {
        err << Program << ": " << text << '\n'
            << QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.").arg(Program) << '\n';
        err.flush();
        return CommandLineStatus::UsageError;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // --help-all is tested by name because it is not the option addHelpOption returns.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText();
        out.flush();
        return CommandLineStatus::AllDone;
    }
    if (parser.isSet(version)) {
        out << Program << ' ' << QCoreApplication::applicationVersion() << '\n';
        out.flush();
        return CommandLineStatus::AllDone;
    }

    std::optional<LineBreakConversion> conversion;
    // Counts the commands given, which must come to exactly one: --rebuild with --info (two) or no
    // option at all (none) both end in a usage error. conversion stays empty only when --info is
    // the one.
    int commands = parser.isSet(info) ? 1 : 0;
    for (const auto &[option, chosen] : conversions) {
        if (parser.isSet(option)) {
            conversion = chosen;
            ++commands;
        }
    }
    if (commands != 1)
        return usageError(
            QCoreApplication::translate("CommandLine", "Give one of --rebuild, --protect, --unprotect and --info."));
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "No file named."));

    CommandLineStatus status = CommandLineStatus::AllDone;
    for (const QString &file : files) {
        // Each file's work runs inside FailureOf, whose result holds the failure if there was one,
        // so one file's error is reported and the loop moves on to the next file.
        const std::optional<Failure> failed = FailureOf([&] {
            if (conversion) {
                const FindAndReplace texts = TextsOf(*conversion);
                RewriteFile(file, QString(), texts.find, texts.replace, calls);
            } else {
                const LineBreakCount count = CountLineBreaks(file, calls);
                out << QCoreApplication::translate("CommandLine", "%1: %2 LF, %3 CR LF, %4 CR CR LF")
                           .arg(file, QString::number(count.lf), QString::number(count.crlf),
                                QString::number(count.crcrlf))
                    << '\n';
            }
        });
        if (failed) {
            // out is flushed before the error is written, so on a shared terminal the counts
            // already printed appear before the error line.
            out.flush();
            err << Program << ": " << file << ": " << Reason(*failed) << '\n';
            // Once set, this status stays even when later files succeed.
            status = CommandLineStatus::SomeFailed;
        }
        out.flush();
        err.flush();
    }
    return status;
}
