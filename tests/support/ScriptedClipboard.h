#pragma once

#include "widgets/Clipboard.h"
#include "base/Failure.h"

// A clipboard for tests: keeps the last text, or refuses with a chosen failure number.
class ScriptedClipboard : public Clipboard
{
public:
    QString text;
    int refuseWith = 0; // 0 accepts

    void SetText(const QString &newText) override
    {
        if (refuseWith)
            throw Failure(refuseWith);
        text = newText;
    }
};
