#pragma once

#include <QString>

class QImage;

// The clipboard, plain text and images. A seam like Dialogs, so tests can make it refuse.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // Places the text on the clipboard; throws Failure when the clipboard refuses it.
    virtual void SetText(const QString &text) = 0;
    // Places the image on the clipboard; throws Failure when the clipboard refuses it.
    virtual void SetImage(const QImage &image) = 0;
};

class SystemClipboard : public Clipboard
{
public:
    void SetText(const QString &text) override;
    void SetImage(const QImage &image) override;
};
