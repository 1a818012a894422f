#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

// Byte-exact file helpers for tests that rewrite files in a scratch folder.

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Every name in a folder, hidden ones included, sorted.
inline QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Lines of about 40 bytes ending in LF, `size` bytes in all.
inline QByteArray TextOfLines(qsizetype size)
{
    QByteArray text;
    text.reserve(size);
    for (int line = 0; text.size() < size; ++line)
        text += QByteArray("line ") + QByteArray::number(line).rightJustified(8, '0') + " of some ordinary text.\n";
    text.truncate(size);
    return text;
}
