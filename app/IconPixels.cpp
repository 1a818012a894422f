// Build tool: writes a PNG file's pixels as the raw image the program makes its window icon from,
// the rows of 32-bit ARGB pixels in this machine's byte order, so that the program
// needs no image reader at start. Usage: IconPixels <png file> <size> <output file>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: IconPixels <png file> <size> <output file>\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]), "PNG").convertToFormat(QImage::Format_ARGB32);
    const int size = QByteArray(argv[2]).toInt();
    if (image.size() != QSize(size, size)) {
        std::fprintf(stderr, "IconPixels: %s is not a %d x %d picture\n", argv[1], size, size);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < size; ++y)
        output.write(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(size) * 4);
    return output.error() == QFileDevice::NoError ? 0 : 1;
}
