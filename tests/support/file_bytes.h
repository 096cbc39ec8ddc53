#pragma once

#include "core/coded_lines.h"
#include "core/text_coder.h"
#include "core/user_file.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstddef>

// The bytes of a file as they are on disk; "<missing>" when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Puts exactly these bytes into the file, past the program's own writers.
inline void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The file's first lines, at most count, as the program's line readers take
// them (the user-file helper's quiet reading): each whole, without its line
// end; a line longer than any the program writes reads as "". Nothing for a
// missing or unreadable file.
inline QStringList fileLines(const QString &path, int count)
{
    return core::readUserFileLines(path, count, platform::MaxReadBytes).lines;
}

// Every file of the folder, in name order: its name, ':', its bytes and a line end.
inline QByteArray folderBytes(const QString &folder)
{
    QByteArray all;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        all += name.toUtf8() + ':' + fileBytes(folder + '/' + name) + '\n';
    return all;
}

// Bytes of a literal, NULs included.
template <std::size_t N>
QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// A file of coded lines holding the texts as the boxes hold them: a line
// break "\n" inside a text is coded as CR LF, each text on one line.
inline QByteArray codedFile(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &line : core::encodeLines(texts))
        bytes += platform::toWindows1251(line) + "\r\n";
    return bytes;
}

// A file of coded lines holding the texts exactly, each coded whole on one line.
inline QByteArray codedLines(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += core::Encode_Text(text).toLatin1() + "\r\n";
    return bytes;
}

// What Save_Doc writes for the lines: each line and CR LF (a line break
// inside a line, a cell's, too), then one more CR LF.
inline QByteArray docBytes(const QStringList &lines)
{
    QString text;
    for (QString line : lines)
        text += line.replace("\n", "\r\n") + "\r\n";
    return platform::toWindows1251(text + "\r\n");
}
