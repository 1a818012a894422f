#include "textfile/StreamReplacer.h"

#include <utility>

void ByteSink::Flush()
{
    if (used_ > 0) {
        Drain(buffer_.data(), used_);
        used_ = 0;
    }
}

void ByteSink::AppendLarge(const char *data, std::size_t size)
{
    Flush();
    if (size >= buffer_.size()) {
        Drain(data, size);
        return;
    }
    std::memcpy(buffer_.data(), data, size);
    used_ = size;
}

StreamReplacer::StreamReplacer(QByteArray find, QByteArray replace, std::size_t unitSize)
    : find_(std::move(find)), replace_(std::move(replace)), unitSize_(unitSize)
{
    Q_ASSERT(!find_.isEmpty() && find_.size() % unitSize_ == 0);
}

std::size_t StreamReplacer::Scan(const char *data, std::size_t size, bool atEnd, ByteSink &out) const
{
    const std::size_t findSize = FindSize();
    std::size_t settled = 0;
    std::size_t from = 0;
    while (from < size) {
        const auto *hit = static_cast<const char *>(std::memchr(data + from, find_[0], size - from));
        if (!hit)
            break;
        const auto at = static_cast<std::size_t>(hit - data);
        if (at % unitSize_ != 0) {
            from = at + 1;
            continue;
        }
        if (at + findSize > size) {
            if (atEnd)
                break;
            out.Append(data + settled, at - settled);
            return at;
        }
        if (std::memcmp(hit, find_.constData(), findSize) == 0) {
            out.Append(data + settled, at - settled);
            out.Append(replace_.constData(), static_cast<std::size_t>(replace_.size()));
            settled = from = at + findSize;
        } else {
            from = at + 1;
        }
    }
    // No occurrence starts in what is left; only a trailing part of a unit waits for the next piece.
    const std::size_t end = atEnd ? size : size - size % unitSize_;
    out.Append(data + settled, end - settled);
    return end;
}
