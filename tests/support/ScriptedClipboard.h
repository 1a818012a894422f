#pragma once

#include "widgets/Clipboard.h"
#include "base/Failure.h"

#include <QImage>

// A clipboard for tests: keeps the last text and the last image, or refuses with a chosen failure
// number.
class ScriptedClipboard : public Clipboard
{
public:
    QString text;
    QImage image;
    int refuseWith = 0; // 0 accepts

    void SetText(const QString &newText) override
    {
        if (refuseWith)
            throw Failure(refuseWith);
        text = newText;
    }

    void SetImage(const QImage &newImage) override
    {
        if (refuseWith)
            throw Failure(refuseWith);
        image = newImage;
    }
};
