#pragma once

#include "widgets/ToolDialog.h"

#include <QImage>
#include <QSizeF>

#include <optional>

class Clipboard;
class ColourButton;
class Dialogs;
class PictureArea;
class QLabel;
class RunTime;

// "Picture Functions": two pictures chosen when the window loads, worked on with the pixel effects
// (fade, combine, gradients, sunbursts), and two colour wells that pick colours from them. Modal.
// What the areas show can be copied and saved, and a picture file dropped on an area replaces its
// picture.
class Form4 : public ToolDialog
{
    Q_OBJECT

public:
    // Asks for the two pictures and loads them before the window is shown.
    Form4(Dialogs &dialogs, Clipboard &clipboard, RunTime &runTime, QWidget *owner);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Load();
    void AddPictureActions(PictureArea *area);
    QSize ShownSize() const;
    std::optional<QImage> ReadPicture(const QString &path, QWidget *messageParent);
    void DropPicture(PictureArea *area, const QString &path);
    void CopyPicture(const PictureArea *area);
    void SavePicture(const PictureArea *area);
    ColourButton *WellOf(const PictureArea *area) const;
    void PictureMouseMove(PictureArea *area, Qt::MouseButtons buttons, int x, int y);
    void PictureMouseUp(PictureArea *area, Qt::MouseButton button, int x, int y);
    void Pick(PictureArea *area, int x, int y);
    // The number an answer begins with (0 on Cancel); one beyond a double throws Failure.
    double AskNumber(const QString &prompt, const QString &title, const QString &defaultText);
    QSizeF AskBoxSize(const PictureArea *area, int x, int y, const QString &title);
    void GradientAt(PictureArea *area, int x, int y);
    void SunburstAt(PictureArea *area, int x, int y);
    void ChooseColor(ColourButton *well);
    void Fade();
    void SwapPictures();
    void Reset();
    void Combine();
    void SwapColors();
    void Sunburst();
    void SunburstInvert();

    PictureArea *leftPicture;
    PictureArea *rightPicture;
    ColourButton *firstWell;
    ColourButton *secondWell;
    // Where the pointer stands over a picture.
    QLabel *positionLabel;

    Dialogs &dialogs_;
    Clipboard &clipboard_;
    RunTime &runTime_;
    QString sPicFile1;
    QString sPicFile2;
    // The pictures of the two files as the areas show them, read once, when they were chosen.
    QImage picture1_;
    QImage picture2_;
    bool bSwapped = false;
};
