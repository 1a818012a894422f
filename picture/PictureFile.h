#pragma once

#include <QImage>
#include <QString>

// A picture read from its file, or why it could not be read.
struct LoadedPicture
{
    QImage picture;
    QString error; // empty when the picture was read
};

// Reads the part of a picture file that an area of the shown size shows, from its top left corner,
// pixel for pixel. Only regular files are opened. A reader that can decode a part (JPEG) decodes
// only that part, so a picture of any size loads; the others decode the whole picture, which must
// fit the readers' allocation limit.
LoadedPicture ReadPictureFile(const QString &path, QSize shown);

// Writes the image as PNG, JPEG or BMP, by the name's extension. The file is replaced only once the
// new one is complete. Returns why it could not be written, or the empty text.
QString WritePictureFile(const QImage &image, const QString &path);

// The file dialogs' filters, in the "Label|*.a;*.b" form: every format the installed image readers
// take, and the formats a picture is saved in.
QString OpenPictureFilter();
QString SavePictureFilter();
