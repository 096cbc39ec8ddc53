/*
 * Parses an HTTP/1.x answer as a state machine fed with pieces of any size. read() appends to
 * pending_ and runs the current stage until bytes run short, the answer is whole or something is
 * wrong; takeLine() and takeBody() are what consume pending_. The head's last, empty line makes
 * startBody() choose how the body is delimited, and chunked bodies then circle through size, data
 * and end. Complete and Failed are final: later calls to read() or closed() only return them.
 */
#include "platform/http_response.h"

#include <algorithm>

namespace platform {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

HttpResponse::HttpResponse(qsizetype maxBodyBytes) : maxBodyBytes_(maxBodyBytes)
{
}

QByteArray HttpResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers_)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return QByteArray();
}

HttpResponse::State HttpResponse::read(QByteArrayView bytes)
{
    if (state_ != State::Reading)
        return state_;
    pending_ += bytes;
    QByteArray line;
    while (state_ == State::Reading) {
        switch (stage_) {
        case Stage::StatusLine:
            // Garbage is known as soon as it cannot begin a status line.
            if (!QByteArrayView("HTTP/").startsWith(pending_.left(5)))
                return fail();
            // False means either that the line is still incomplete or that it broke the limit;
            // state_, which takeLine() sets to Failed in the second case, tells the caller which.
            if (!takeLine(line))
                return state_;
            if (!statusLine(line))
                return fail();
            stage_ = Stage::Headers;
            break;
        case Stage::Headers:
            if (!takeLine(line))
                return state_;
            if (!(line.isEmpty() ? startBody() : headerLine(line)))
                return fail();
            break;
        case Stage::Body:
            // A Content-Length of 0 is satisfied at once, so such an answer completes without
            // waiting for more bytes.
            if (!takeBody(remaining_))
                return state_;
            state_ = State::Complete;
            break;
        case Stage::UntilClose:
            // Everything pending is body here, and only closed() can complete it.
            takeBody(pending_.size());
            return state_;
        case Stage::ChunkSize:
            if (!takeLine(line))
                return state_;
            if (!chunkSize(line))
                return fail();
            break;
        case Stage::ChunkData:
            if (!takeBody(remaining_))
                return state_;
            stage_ = Stage::ChunkEnd;
            break;
        case Stage::ChunkEnd:
            // The line break after the chunk's data is not counted in its size, so nothing but an
            // empty line may stand here.
            if (!takeLine(line))
                return state_;
            if (!line.isEmpty())
                return fail();
            stage_ = Stage::ChunkSize;
            break;
        case Stage::Trailers:
            // Trailer fields are read past: the answer needs none of them.
            if (!takeLine(line))
                return state_;
            if (line.isEmpty())
                state_ = State::Complete;
            break;
        }
    }
    return state_;
}

HttpResponse::State HttpResponse::closed()
{
    if (state_ != State::Reading)
        return state_;
    // After the last chunk the body is whole, even without the end of the trailers.
    if (stage_ == Stage::UntilClose || stage_ == Stage::Trailers) {
        state_ = State::Complete;
        return state_;
    }
    // The close came inside the head, a counted body or a chunk, so the answer is cut short.
    return fail();
}

bool HttpResponse::takeLine(QByteArray &line)
{
    // The head and the trailers count together against MaxHeadBytes.
    const bool inHead = stage_ == Stage::StatusLine || stage_ == Stage::Headers || stage_ == Stage::Trailers;
    const qsizetype end = pending_.indexOf('\n');
    const qsizetype length = end < 0 ? pending_.size() : end + 1;
    // An unfinished line is measured as well, so a server that never sends a line break cannot
    // make pending_ grow without end. Chunk size lines are held to the limit one by one and do not
    // add to headBytes_.
    if (length > MaxHeadBytes || (inHead && headBytes_ + length > MaxHeadBytes)) {
        fail();
        return false;
    }
    if (end < 0)
        return false;
    if (inHead)
        headBytes_ += length;
    line = pending_.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    pending_.remove(0, length);
    return true;
}

// "HTTP/1.1 200 OK": a version 1.x, three digits, a reason or nothing.
bool HttpResponse::statusLine(const QByteArray &line)
{
    // "HTTP/1.1 200" is the shortest form, 12 characters: the minor version at 7, a space at 8,
    // the status at 9 to 11.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || !isDigit(line[7]) || line[8] != ' ')
        return false;
    if (!isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11]) || (line.size() > 12 && line[12] != ' '))
        return false;
    status_ = line.mid(9, 3).toInt();
    return true;
}

bool HttpResponse::headerLine(const QByteArray &line)
{
    // A folded line continues the value before it.
    if (isBlank(line[0])) {
        if (headers_.isEmpty())
            return false;
        headers_.last().second += ' ' + line.trimmed();
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    // Refuses a line without a colon, with no name before it, or with a blank between name and
    // colon.
    if (colon <= 0 || isBlank(line[colon - 1]))
        return false;
    headers_.append({line.left(colon), line.mid(colon + 1).trimmed()});
    return true;
}

bool HttpResponse::startBody()
{
    // headBytes_ is not reset, so the heads of interim answers count against the same limit as the
    // real one.
    if (status_ >= 100 && status_ < 200) {
        // An interim answer: the real one follows.
        headers_.clear();
        status_ = 0;
        stage_ = Stage::StatusLine;
        return true;
    }
    // These two never carry a body, whatever their headers say; waiting for one would last until
    // the close.
    if (status_ == 204 || status_ == 304) {
        state_ = State::Complete;
        return true;
    }
    const QByteArray coding = header("Transfer-Encoding").trimmed().toLower();
    // Looked at before Content-Length, which is ignored when both are present.
    if (!coding.isEmpty()) {
        // Only chunked is sent to a client that asks for identity; anything else runs to the close.
        stage_ = coding.endsWith("chunked") ? Stage::ChunkSize : Stage::UntilClose;
        return true;
    }
    const QByteArray length = header("Content-Length");
    // Null means there is no such header, so the body runs to the close. A header that is there
    // but empty, signed or not a number fails below.
    if (length.isNull()) {
        stage_ = Stage::UntilClose;
        return true;
    }
    if (length.isEmpty() || !std::all_of(length.begin(), length.end(), isDigit))
        return false;
    bool ok = false;
    const qlonglong value = length.toLongLong(&ok);
    if (!ok || value > maxBodyBytes_)
        return false;
    remaining_ = value;
    stage_ = Stage::Body;
    return true;
}

// "1a3;name=value": the size in hex, extensions ignored.
bool HttpResponse::chunkSize(const QByteArray &line)
{
    qsizetype size = 0;
    qsizetype i = 0;
    for (; i < line.size() && hexValue(line[i]) >= 0; ++i) {
        // "1a3" goes 1, 26, 419. Checking the limit after each digit stops a long row of digits
        // before size can overflow.
        size = size * 16 + hexValue(line[i]);
        if (body_.size() + size > maxBodyBytes_)
            return false;
    }
    if (i == 0)
        return false;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i < line.size() && line[i] != ';')
        return false;
    remaining_ = size;
    // A chunk of size 0 is the last one; only trailers follow it.
    stage_ = size == 0 ? Stage::Trailers : Stage::ChunkData;
    return true;
}

// Moves up to wanted pending bytes to the body; true once all wanted are moved.
bool HttpResponse::takeBody(qsizetype wanted)
{
    const qsizetype taken = std::min(wanted, pending_.size());
    // Checked before the bytes are added, so body_ never exceeds the limit; a body of exactly that
    // size passes.
    if (body_.size() + taken > maxBodyBytes_) {
        fail();
        return false;
    }
    body_ += QByteArrayView(pending_).first(taken);
    pending_.remove(0, taken);
    remaining_ -= taken;
    return taken == wanted;
}

HttpResponse::State HttpResponse::fail()
{
    // The partial body is dropped, so body() is empty after a failure.
    state_ = State::Failed;
    pending_.clear();
    body_.clear();
    return state_;
}

} // namespace platform
