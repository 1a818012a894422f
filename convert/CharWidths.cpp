#include "convert/CharWidths.h"

#include <cmath>

CharWidths::CharWidths(qreal unit)
{
    SetMeasure([unit](QStringView) { return Metrics{float(unit), 0}; }, 8 * unit);
}

void CharWidths::SetMeasure(Measure measure, qreal tabStop)
{
    measure_ = std::move(measure);
    tabStop_ = tabStop > 0 ? tabStop : 80;
    advances_.clear();
    overhangs_.clear();
    pairs_.clear();
}

// Tab stops stand every `tabStop_` from the left of the line; a tab that starts on one reaches to
// the next.
qreal CharWidths::TabWidth(qreal x) const
{
    return (std::floor(x / tabStop_) + 1) * tabStop_ - x;
}

CharWidths::Metrics CharWidths::MeasureUnit(char16_t unit) const
{
    const Metrics metrics = measure_(QStringView(&unit, 1));
    // Latin-1 first, the whole plane only once a character beyond it is met: the tables of every
    // box would otherwise take half a megabyte each at start-up.
    if (unit >= advances_.size()) {
        const std::size_t size = unit < 0x100 ? 0x100 : 0x10000;
        advances_.resize(size, -1.0f);
        overhangs_.resize(size, -1.0f);
    }
    advances_[unit] = metrics.advance;
    overhangs_[unit] = metrics.overhang;
    return metrics;
}

// A lone half of a pair is measured by itself.
CharWidths::Metrics CharWidths::PairMetrics(QStringView text, qsizetype at) const
{
    qsizetype from = at;
    if (text[at].isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate())
        --from;
    const bool pair = text[from].isHighSurrogate() && from + 1 < text.size() && text[from + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(text[from], text[from + 1]) : text[at].unicode();
    auto found = pairs_.constFind(code);
    if (found == pairs_.constEnd())
        found = pairs_.insert(code, measure_(pair ? text.sliced(from, 2) : text.sliced(at, 1)));
    return *found;
}
