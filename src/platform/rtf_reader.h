#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

// A small reader of rich-text documents (RTF), enough for the program's own
// content files and for what common word processors write: the text with its
// paragraph breaks, and per run of text its bold, italic, underline, size and
// colour. Fonts, paragraph layout, pictures, tables and the like are dropped.
namespace platform {

struct RtfFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;  // \fs: the size in half points (24 = 12 pt)
    QColor color;         // invalid = the default colour (black)

    bool operator==(const RtfFormat &) const = default;
};

// A stretch of text in one format. The runs of a document cover its text in
// order, without gaps or overlaps, and none of them is empty.
struct RtfRun {
    int start = 0;
    int length = 0;
    RtfFormat format;
};

struct RtfDocument {
    bool valid = false;  // false: not RTF (or a missing file); text and runs are then empty
    // The plain text: each \par is '\n' (one character), \line is U+2028 (one
    // character), \tab is '\t'. A final \par before the closing brace stays
    // as a trailing '\n'; the rich-text box counts it like any other break.
    QString text;
    std::vector<RtfRun> runs;
};

// Reads a document from its bytes. The bytes are RTF when, after optional
// white space, they begin with "{\rtf". Damaged input (unbalanced braces, a
// truncated file, stray bytes) gives whatever could be read, still valid.
RtfDocument readRtf(const QByteArray &bytes);

// The most of one file readRtfFile takes in; a larger file is read up to it.
inline constexpr qint64 MaxRtfFileBytes = qint64(16) * 1024 * 1024;

// Reads a file; a missing or unreadable file gives an invalid document.
RtfDocument readRtfFile(const QString &path);

} // namespace platform
