#include "platform/text_file.h"

#include "platform/windows1251.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {

namespace {

enum : unsigned char { Comma = 1, LineEnd = 2, Blank = 4 };

constexpr std::array<unsigned char, 256> ByteClass = [] {
    std::array<unsigned char, 256> table{};
    table[static_cast<unsigned char>(',')] = Comma;
    table[static_cast<unsigned char>('\r')] = LineEnd;
    table[static_cast<unsigned char>('\n')] = LineEnd;
    table[static_cast<unsigned char>(' ')] = Blank;
    table[static_cast<unsigned char>('\t')] = Blank;
    return table;
}();

inline unsigned char classOf(char byte)
{
    return ByteClass[static_cast<unsigned char>(byte)];
}

// One conversion a field: plain ASCII goes through Qt's fast Latin-1 path.
QString decode(const char *bytes, qsizetype size, bool ascii)
{
    if (size == 0)
        return {};
    if (ascii)
        return QString::fromLatin1(bytes, size);
    return fromWindows1251(bytes, size);
}

bool isAscii(const char *bytes, qsizetype size)
{
    unsigned char all = 0;
    for (qsizetype i = 0; i < size; ++i)
        all |= static_cast<unsigned char>(bytes[i]);
    return all < 0x80;
}

// Steps over one line end (CR LF, LF or CR) at `pos`, if there is one.
qsizetype skipLineEnd(const char *data, qsizetype size, qsizetype pos)
{
    if (pos < size && data[pos] == '\r')
        ++pos;
    else if (pos < size && data[pos] == '\n')
        return pos + 1;
    else
        return pos;
    if (pos < size && data[pos] == '\n')
        ++pos;
    return pos;
}

// The first CR or LF in [from, to), or `to`. The search goes by blocks that
// grow from short to long, so a short line costs little and a file without one
// kind of line end is not searched to its end for it at every line.
qsizetype findLineEnd(const char *data, qsizetype from, qsizetype to)
{
    qsizetype block = 256;
    for (qsizetype begin = from; begin < to; begin += block, block = qMin<qsizetype>(block * 2, 64 * 1024)) {
        const qsizetype end = to - begin > block ? begin + block : to;
        const void *lf = std::memchr(data + begin, '\n', std::size_t(end - begin));
        const qsizetype stop = lf ? static_cast<const char *>(lf) - data : end;
        if (const void *cr = std::memchr(data + begin, '\r', std::size_t(stop - begin)))
            return static_cast<const char *>(cr) - data;
        if (lf)
            return stop;
    }
    return to;
}

// The first step of reading a file whose size says nothing (a pipe, a /proc file).
constexpr qint64 FirstChunk = 64 * 1024;

// Reads into `data` until `size` bytes are there or the file ends (or fails).
qint64 readFully(QFile &file, char *data, qint64 size)
{
    qint64 filled = 0;
    while (filled < size) {
        const qint64 got = file.read(data + filled, size - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    return filled;
}

QByteArray joinLines(const QStringList &lines)
{
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(total);
    for (const QString &line : lines) {
        bytes += toWindows1251(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> readBytes(const QString &path, qint64 cap, bool *cutByCap)
{
    if (cutByCap)
        *cutByCap = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    cap = qMax<qint64>(cap, 0);

    // Every buffer is reserved at the exact size wanted: QByteArray::resize
    // alone would round it up.
    QByteArray bytes;
    qint64 filled = 0;
    qint64 room = file.isSequential() ? 0 : qBound<qint64>(0, file.size(), cap);
    for (;;) {
        if (room > filled) {
            bytes.reserve(room);
            bytes.resize(room);
            filled += readFully(file, bytes.data() + filled, room - filled);
            if (filled < room)
                break;
        }
        // One byte more tells the end of the file from a file that holds more
        // than it said (or says nothing of its size).
        char more = 0;
        if (readFully(file, &more, 1) == 0)
            break;
        if (filled == cap) {
            if (cutByCap)
                *cutByCap = true;
            break;
        }
        room = qMin(cap, qMax(filled * 2, filled + FirstChunk));
        bytes.reserve(room);
        bytes.resize(filled + 1);
        bytes[filled++] = more;
    }
    bytes.resize(filled);
    if (bytes.capacity() > filled)
        bytes.squeeze();
    return bytes;
}

FieldReader::FieldReader(QByteArray bytes)
    : m_bytes(std::move(bytes)), m_exists(true)
{
}

FieldReader FieldReader::open(const QString &path, qint64 cap)
{
    bool cut = false;
    std::optional<QByteArray> bytes = readBytes(path, cap, &cut);
    if (!bytes)
        return {};
    FieldReader reader(std::move(*bytes));
    reader.m_cutByCap = cut;
    return reader;
}

QString FieldReader::nextField()
{
    const char *data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype pos = m_pos;
    while (pos < size && classOf(data[pos]) == Blank)
        ++pos;

    qsizetype begin = pos;
    qsizetype end = pos;
    bool ascii = true;
    if (pos < size && data[pos] == '"') {
        begin = pos + 1;
        const void *quote = std::memchr(data + begin, '"', std::size_t(size - begin));
        end = quote ? static_cast<const char *>(quote) - data : size;
        ascii = isAscii(data + begin, end - begin);
        pos = quote ? end + 1 : size;
        while (pos < size && !(classOf(data[pos]) & (Comma | LineEnd)))
            ++pos;
    } else {
        unsigned char all = 0;
        while (pos < size && !(classOf(data[pos]) & (Comma | LineEnd)))
            all |= static_cast<unsigned char>(data[pos++]);
        ascii = all < 0x80;
        end = pos;
        while (end > begin && classOf(data[end - 1]) == Blank)
            --end;
    }

    if (pos < size && data[pos] == ',')
        ++pos;
    else
        pos = skipLineEnd(data, size, pos);
    m_pos = pos;
    return decode(data + begin, end - begin, ascii);
}

QString FieldReader::nextLine()
{
    return nextLine(std::numeric_limits<qsizetype>::max());
}

QString FieldReader::nextLine(qsizetype maxLineBytes, bool *tooLong)
{
    const char *data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const qsizetype begin = m_pos;
    maxLineBytes = qMax<qsizetype>(maxLineBytes, 0);
    // The line fits when a line end (or the end of the file) comes within
    // maxLineBytes + 1 bytes.
    const bool bounded = size - begin > maxLineBytes;
    const qsizetype window = bounded ? begin + maxLineBytes + 1 : size;
    qsizetype end = findLineEnd(data, begin, window);
    const bool damaged = bounded && end == window;
    if (damaged)
        end = findLineEnd(data, window, size);
    m_pos = skipLineEnd(data, size, end);
    if (tooLong)
        *tooLong = damaged;
    if (damaged)
        return {};
    return decode(data + begin, end - begin, isAscii(data + begin, end - begin));
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the old file in place: that could tear it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A buffered write can fail only when flushed (a full disk, a size limit);
    // commit would then rename a short file over the good one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeLines(const QString &path, const QStringList &lines)
{
    return writeBytes(path, joinLines(lines));
}

bool appendLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = toWindows1251(line) + "\r\n";
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace platform
