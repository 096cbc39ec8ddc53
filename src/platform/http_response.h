#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace platform {

// Reads one HTTP/1.x answer as its bytes arrive, in pieces of any size: the
// status line, the headers, then the body by Content-Length, by chunked
// transfer coding, or up to the close of the connection. Interim answers
// (100 Continue ...) are passed over.
class HttpResponse {
public:
    enum class State {
        Reading,   // more bytes wanted
        Complete,  // a whole answer; bytes after it are ignored
        Failed,    // no HTTP answer, broken off, or over a limit
    };

    // The most a status line, its headers and the trailers may take together.
    static constexpr qsizetype MaxHeadBytes = 64 * 1024;

    explicit HttpResponse(qsizetype maxBodyBytes);

    State read(QByteArrayView bytes);
    // The server closed the connection: the end of a body that runs to the close.
    State closed();
    State state() const { return state_; }

    int status() const { return status_; }
    // The value of the first header of that name (any case), as sent; empty when none.
    QByteArray header(QByteArrayView name) const;
    const QByteArray &body() const { return body_; }

private:
    enum class Stage { StatusLine, Headers, Body, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailers };

    // The next line of pending_ without its CR LF (or bare LF); false while incomplete.
    bool takeLine(QByteArray &line);
    bool statusLine(const QByteArray &line);
    bool headerLine(const QByteArray &line);
    bool startBody();
    bool chunkSize(const QByteArray &line);
    bool takeBody(qsizetype wanted);
    State fail();

    qsizetype maxBodyBytes_;
    State state_ = State::Reading;
    Stage stage_ = Stage::StatusLine;
    QByteArray pending_;      // received and not yet read
    qsizetype headBytes_ = 0;
    int status_ = 0;
    QList<QPair<QByteArray, QByteArray>> headers_;
    QByteArray body_;
    qsizetype remaining_ = 0; // of the body by Content-Length, or of the current chunk
};

} // namespace platform
