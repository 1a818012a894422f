#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

// Collects output in a fixed buffer and hands it on in large pieces.
class ByteSink
{
public:
    explicit ByteSink(std::size_t capacity) : buffer_(capacity) {}
    virtual ~ByteSink() = default;

    void Append(const char *data, std::size_t size)
    {
        if (size <= buffer_.size() - used_) {
            std::memcpy(buffer_.data() + used_, data, size);
            used_ += size;
        } else {
            AppendLarge(data, size);
        }
    }
    void Flush();

    std::size_t Capacity() const { return buffer_.size(); }
    // Room for `size` bytes (at most the capacity) at the end of the output, which the caller may
    // fill freely; Commit(end) then keeps what lies before end.
    char *Room(std::size_t size)
    {
        if (size > buffer_.size() - used_)
            Flush();
        return buffer_.data() + used_;
    }
    void Commit(const char *end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

protected:
    // Takes the next piece of output.
    virtual void Drain(const char *data, std::size_t size) = 0;

private:
    void AppendLarge(const char *data, std::size_t size);

    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// Replaces every occurrence of one byte string by another in a stream that arrives piece by piece:
// left to right, without overlap, the inserted bytes never searched again. With a unit size of 2 or
// 4 an occurrence must start on a multiple of it in the stream, so that 16- and 32-bit text is
// matched by code units. The result does not depend on how the stream is cut into pieces.
class StreamReplacer
{
public:
    StreamReplacer(QByteArray find, QByteArray replace, std::size_t unitSize);

    // Appends to out the settled output of data[0, size), which starts at a unit boundary of the
    // stream, and returns how many bytes it settled. The rest (shorter than the pattern or a unit)
    // must come again at the front of the next piece, or with atEnd when the stream has ended.
    std::size_t Scan(const char *data, std::size_t size, bool atEnd, ByteSink &out) const;

    std::size_t FindSize() const { return static_cast<std::size_t>(find_.size()); }

private:
    // A replacement up to this long is copied in one piece of this size.
    static constexpr std::size_t ShortReplace = 16;

    // Appends the bytes [run, run + runSize) that precede an occurrence, then the replacement.
    void Emit(const char *run, std::size_t runSize, const char *dataEnd, bool fixedCopies, ByteSink &out) const;

    QByteArray find_;
    QByteArray replace_;
    std::size_t unitSize_;
    // The replacement padded with zeros, when it is short.
    std::array<char, ShortReplace> paddedReplace_{};
};
