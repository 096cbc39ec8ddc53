/*
 * Converts texts between the form the boxes hold and coded lines, and keeps a fixed number of them
 * in a user file. Line breaks become CR LF before coding and are turned back after decoding, so a
 * text of several lines still takes one line of the file.
 */
#include "core/coded_lines.h"

#include "core/text_coder.h"
#include "platform/windows1251.h"

#include <algorithm>

namespace core {

namespace {

// A file of coded lines holds at most this many bytes a line, and a line
// never needs more than this whole file.
constexpr qint64 BytesPerLine = qint64(64) * 1024;

} // namespace

QStringList decodeLines(const QStringList &lines, int count)
{
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts << (i < lines.size() ? platform::toWidgetLineBreaks(Decode_Text(lines[i])) : QString());
    return texts;
}

QStringList encodeLines(const QStringList &texts)
{
    QStringList lines;
    lines.reserve(texts.size());
    for (const QString &text : texts)
        lines << Encode_Text(platform::toFileLineBreaks(text));
    return lines;
}

QString perTextFileName(const QString &text, const QString &extension)
{
    return Goal_Key(platform::toFileLineBreaks(text)) + extension;
}

// The size limit grows with the count but is at least 1 MB: 4 lines get 1 MB, 32 lines get 2 MB.
CodedLinesFile::CodedLinesFile(Runtime &runtime, const QString &fileName, int count, const QString &saveFailedText)
    : file_(runtime, fileName, count, std::max<qint64>(1024 * 1024, BytesPerLine * count), saveFailedText),
      count_(count)
{
}

QStringList CodedLinesFile::read()
{
    return decodeLines(file_.read().lines, count_);
}

bool CodedLinesFile::save(const QStringList &texts)
{
    // Cut first, then pad, so the file gets exactly count_ lines.
    QStringList padded = texts.mid(0, count_);
    while (padded.size() < count_)
        padded << QString();
    return file_.save(encodeLines(padded));
}

} // namespace core
