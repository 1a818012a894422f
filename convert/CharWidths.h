#pragma once

#include <QHash>
#include <QStringView>

#include <functional>
#include <vector>

// How wide each character of a text is drawn, measured when it is first met and remembered, so
// that megabytes of text are wrapped by adding up numbers; an empty box measures nothing. The
// measuring is handed in, which keeps fonts out of this class.
class CharWidths
{
public:
    // What one character (a code point) measures: its advance, and how far its drawing reaches
    // past the advance on the right, as a positive number.
    struct Metrics
    {
        float advance;
        float overhang;
    };
    using Measure = std::function<Metrics(QStringView character)>;

    // Every character is `unit` wide until a measure is set.
    explicit CharWidths(qreal unit = 1);
    // Forgets every width: a new font.
    void SetMeasure(Measure measure, qreal tabStop);

    // The width of the character at `at`, drawn `x` from the left of its line: a tab reaches to
    // the next tab stop.
    qreal WidthAt(QStringView text, qsizetype at, qreal x) const
    {
        const char16_t unit = text[at].unicode();
        if (unit == u'\t')
            return TabWidth(x);
        if (QChar::isSurrogate(unit))
            return PairMetrics(text, at).advance;
        return Advance(unit);
    }
    // The advance of a character that is neither a tab nor half of a surrogate pair.
    float Advance(char16_t unit) const
    {
        if (unit < advances_.size()) {
            if (const float width = advances_[unit]; width >= 0)
                return width;
        }
        return MeasureUnit(unit).advance;
    }
    float Overhang(QStringView text, qsizetype at) const
    {
        const char16_t unit = text[at].unicode();
        return QChar::isSurrogate(unit) ? PairMetrics(text, at).overhang : Overhang(unit);
    }
    // The overhang of a character that is not half of a surrogate pair.
    float Overhang(char16_t unit) const
    {
        if (unit < overhangs_.size()) {
            if (const float overhang = overhangs_[unit]; overhang >= 0)
                return overhang;
        }
        return MeasureUnit(unit).overhang;
    }
    qreal TabWidth(qreal x) const;

private:
    Metrics MeasureUnit(char16_t unit) const;
    Metrics PairMetrics(QStringView text, qsizetype at) const;

    Measure measure_;
    qreal tabStop_ = 80;
    // Characters as they are measured, -1 until then; as far as the highest measured needs.
    mutable std::vector<float> advances_;
    mutable std::vector<float> overhangs_;
    mutable QHash<char32_t, Metrics> pairs_;
};
