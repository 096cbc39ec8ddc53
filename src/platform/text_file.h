#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The program's file channel: every data file is Windows-1251 text on disk
// with CR LF line ends, and QString in memory. A file is read whole into
// memory, and replaced whole when written.
namespace platform {

// The most of one file a reader takes in; the rest of a larger file counts as absent.
inline constexpr qint64 MaxReadBytes = qint64(64) * 1024 * 1024;

// No line the program writes is longer (line end not counted); a longer line
// read back is damaged and reads as "".
inline constexpr qsizetype MaxLineBytes = 1024 * 1024;

// At most `cap` bytes of the file, in a buffer no larger than what the file
// holds: a regular file is read by its size, a file whose size is unknown or
// that grows (a pipe, a /proc file) in chunks up to its end or the cap.
// Nothing for a missing or unreadable file or a folder. `*cutByCap`, when
// given, tells whether the file held more than the cap.
std::optional<QByteArray> readBytes(const QString &path, qint64 cap, bool *cutByCap = nullptr);

// Reads a file field by field, the way a Basic program's `Input #` does:
// - a field ends at a comma or at the end of a line; CR LF, a lone LF and a
//   lone CR each end a line;
// - blanks (spaces, tabs) before a field are skipped, and so are blanks after
//   an unquoted field;
// - a field that starts with a double quote runs to the closing quote (commas
//   and line ends included; an unclosed quote runs to the end of the file) and
//   loses its quotes; text after the closing quote up to the next comma or line
//   end is dropped;
// - an empty line gives one empty field, and "a," ends with an empty field
//   when a line end follows the comma;
// - a last line without a line end still gives its fields.
// `nextLine` reads the rest of the current line whole, like `Line Input #`.
// A file is read up to a cap; what lies past it counts as absent.
class FieldReader
{
public:
    // A reader of nothing: at its end, and not existing.
    FieldReader() = default;
    // A reader of the given bytes; it exists.
    explicit FieldReader(QByteArray bytes);

    // Reads at most `cap` bytes of the file (see `readBytes`). A missing or
    // unreadable file (or a folder) gives a reader that is at its end and
    // does not exist.
    static FieldReader open(const QString &path, qint64 cap = MaxReadBytes);

    // True when the file was there and could be read.
    bool exists() const { return m_exists; }
    // True when the file held more bytes than the cap of `open`: what the
    // reader gives is not the whole file.
    bool cutByCap() const { return m_cutByCap; }
    // True when no characters remain; a file ending in a line end is at its
    // end right after its last field.
    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // The next field; "" at the end.
    QString nextField();
    // The rest of the current line without its line end; "" at the end.
    QString nextLine();
    // The same for a rest of at most `maxLineBytes` bytes. A longer one is
    // damaged: it gives "", is stepped over without being decoded, and the
    // reader goes on at the start of the next line. `*tooLong`, when given,
    // tells whether the line was too long.
    QString nextLine(qsizetype maxLineBytes, bool *tooLong = nullptr);

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
    bool m_exists = false;
    bool m_cutByCap = false;
};

// Replaces the file with the lines, each ending in CR LF, in Windows-1251.
// The new content goes to a temporary file in the same folder that is then
// renamed over the old one: when the write fails (no such folder, the path is
// a folder, the folder is read-only) the old file stays as it was and the
// result is false.
bool writeLines(const QString &path, const QStringList &lines);
// Replaces the file with the bytes, with the same guarantee as `writeLines`.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Appends the line and CR LF to the file, creating it when missing.
bool appendLine(const QString &path, const QString &line);

} // namespace platform
