#include "base/FieldRules.h"

#include "base/DecimalText.h"
#include "base/Failure.h"
#include "base/LeadingNumber.h"

namespace {

// A text that cannot be read as a number at all (beyond the range of a double) reads as 0 here:
// the field is being cleaned up, and 0 is what an unusable text becomes.
double ReadOrZero(const QString &text)
{
    double value = 0;
    Attempt([&] { value = LeadingNumber(text); });
    return value == 0 ? 0 : value; // folds -0 into 0
}

} // namespace

bool KeyPasses(char16_t code, KeyVariant variant)
{
    if ((code >= u'0' && code <= u'9') || code == 8)
        return true;
    return variant == KeyVariant::DigitsAndPoint && code == u'.';
}

bool BlanksOnFocus(const QString &text)
{
    double value = 1;
    if (!Attempt([&] { value = LeadingNumber(text); }))
        return false;
    return value == 0;
}

QString RewrittenText(const QString &text)
{
    return DecimalText(ReadOrZero(text));
}

QString ResetRewrittenText(const QString &text)
{
    double value = 0;
    if (!text.isEmpty() && Attempt([&] { value = LeadingNumber(text); }) && value > 255)
        value = 0;
    if (value == 0)
        return QStringLiteral("0");
    QString out = QString::number(value, 'g', 15).toUpper();
    if (out.startsWith(QLatin1String("0.")))
        out.remove(0, 1);
    else if (out.startsWith(QLatin1String("-0.")))
        out.remove(1, 1);
    return out;
}
