#include "textfile/LineBreakCount.h"

#include "base/Failure.h"
#include "base/RegularFile.h"
#include "textfile/FileCalls.h"
#include "textfile/RewriteFile.h"
#include "textfile/TextEncoding.h"

#include <QFile>

#include <cstring>
#include <vector>

namespace {

// The value of the code unit at data in the encoding.
std::uint32_t UnitAt(const unsigned char *data, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Bytes:
        return data[0];
    case TextEncoding::Utf16LittleEndian:
        return data[0] | data[1] << 8;
    case TextEncoding::Utf16BigEndian:
        return data[1] | data[0] << 8;
    case TextEncoding::Utf32LittleEndian:
        return data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t(data[3]) << 24;
    case TextEncoding::Utf32BigEndian:
        return data[3] | data[2] << 8 | data[1] << 16 | std::uint32_t(data[0]) << 24;
    }
    Q_UNREACHABLE();
}

// Counts unit by unit; the carriage returns before a unit carry over from one piece to the next.
class Counter
{
public:
    explicit Counter(TextEncoding encoding) : encoding_(encoding), unitSize_(UnitSize(encoding)) {}

    // Counts the whole units of data[0, size) and returns how many bytes they take.
    std::size_t Count(const char *data, std::size_t size)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(data);
        const std::size_t whole = size - size % unitSize_;
        for (std::size_t at = 0; at < whole; at += unitSize_) {
            const std::uint32_t unit = UnitAt(bytes + at, encoding_);
            if (unit == '\n') {
                ++(returns_ == 0 ? count_.lf : returns_ == 1 ? count_.crlf : count_.crcrlf);
                returns_ = 0;
            } else if (unit == '\r') {
                returns_ = returns_ < 2 ? returns_ + 1 : 2;
            } else {
                returns_ = 0;
            }
        }
        return whole;
    }

    const LineBreakCount &Result() const { return count_; }

private:
    TextEncoding encoding_;
    std::size_t unitSize_;
    // Carriage returns right before the next unit, two meaning two or more.
    int returns_ = 0;
    LineBreakCount count_;
};

// Closes the file when the count ends, however it ends.
class OpenFile
{
public:
    OpenFile(int fd, FileCalls &calls) : fd_(fd), calls_(calls) {}
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile() { Attempt([&] { calls_.Close(fd_); }); }

    int Fd() const { return fd_; }

private:
    int fd_;
    FileCalls &calls_;
};

} // namespace

LineBreakCount CountLineBreaks(const QString &file, FileCalls &calls)
{
    const QByteArray path = calls.RealPath(QFile::encodeName(file));
    RequireRegular(calls.Status(path));
    const OpenFile input(calls.OpenForReading(path), calls);
    RequireRegular(calls.FileStatus(input.Fd()));

    std::vector<char> buffer(RewriteBufferSize);
    // The first piece as large as the buffer, which tells the encoding as a rewrite tells it.
    std::size_t size = 0;
    bool atEnd = false;
    while (size < buffer.size() && !atEnd) {
        const std::size_t got = calls.Read(input.Fd(), buffer.data() + size, buffer.size() - size);
        size += got;
        atEnd = got == 0;
    }
    const TextEncoding encoding = EncodingOf(buffer.data(), size, atEnd);
    Counter counter(encoding);
    for (;;) {
        const std::size_t counted = counter.Count(buffer.data(), size);
        if (atEnd)
            return counter.Result();
        // A unit cut by the end of the piece waits for the rest.
        const std::size_t carried = size - counted;
        std::memmove(buffer.data(), buffer.data() + counted, carried);
        const std::size_t got = calls.Read(input.Fd(), buffer.data() + carried, buffer.size() - carried);
        size = carried + got;
        atEnd = got == 0;
    }
}
