// The HTTP answer reader, fed whole and one byte at a time.
#include "platform/http_response.h"

#include <gtest/gtest.h>

namespace {

using State = platform::HttpResponse::State;

// Kept small so that short literals can reach it exactly and pass it by one: 64 bytes must be
// accepted and 65 refused, whichever way the body is delimited.
constexpr qsizetype MaxBody = 64;

// Sends the body as one chunk followed by the closing chunk of size zero. Chunk sizes are
// hexadecimal, so 64 bytes are announced as 40 and 65 as 41. The body must not be empty, as its
// own size line would then already end the answer.
QByteArray chunked(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16) + "\r\n"
           + body + "\r\n0\r\n\r\n";
}

// The length is decimal here, unlike a chunk size: 64 bytes are announced as 64.
QByteArray byLength(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// One answer of a server and what the reader must make of it. The status, body and content type
// are compared only when the state is Complete, so rows that end in Failed or Reading leave them
// at their defaults.
struct Case {
    const char *name;
    QByteArray bytes;
    bool closes;       // the server closes the connection after the bytes
    State state;
    int status = 200;
    QByteArray body = {};
    // Empty also when the answer has no such header, which is what header() must then give.
    QByteArray contentType = {};
};

// Where chunks are spelled out, their sizes count in hexadecimal: "A ; x" announces 10 bytes,
// which is ", world!!!", and with the 5 of "hello" the body has 15. In the row of two chunks 40 is
// 64 bytes, just the most allowed, and the single byte after it makes the sum too large although
// neither chunk is.
const Case Cases[] = {
    {"by length, bytes after it ignored",
     "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 5\r\n\r\nhelloEXTRA", false,
     State::Complete, 200, "hello", "text/plain; charset=utf-8"},
    {"names in any case, values trimmed",
     "HTTP/1.1 404 Not Found\r\ncontent-LENGTH:  3 \r\nCONTENT-TYPE:\ttext/html \r\n\r\nabc", false, State::Complete,
     404, "abc", "text/html"},
    {"bare line feeds", "HTTP/1.0 500 Oops\nContent-Length: 2\n\nab", false, State::Complete, 500, "ab"},
    {"status without reason", "HTTP/1.1 200\r\nContent-Length: 1\r\n\r\nx", false, State::Complete, 200, "x"},
    {"folded header", "HTTP/1.1 200 OK\r\nContent-Type: text/plain;\r\n charset=cp1251\r\nContent-Length: 0\r\n\r\n",
     false, State::Complete, 200, "", "text/plain; charset=cp1251"},
    {"chunked with extensions and trailers",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/plain\r\n\r\n"
     "5;name=value\r\nhello\r\nA ; x\r\n, world!!!\r\n0;last\r\nExpires: never\r\nX-Sum: 1\r\n\r\n",
     false, State::Complete, 200, "hello, world!!!", "text/plain"},
    {"chunked before a length", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: Chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
     false, State::Complete, 200, "ok"},
    {"chunked, closed within the trailers", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX: 1\r\n",
     true, State::Complete, 200, "ok"},
    {"to the close", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it", true, State::Complete, 200,
     "all of it", "text/plain"},
    {"to the close, not yet closed", "HTTP/1.1 200 OK\r\n\r\nsome", false, State::Reading},
    {"interim answer passed over", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", false,
     State::Complete, 200, "ok"},
    {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Complete, 204},
    {"body of the most by length", byLength(QByteArray(MaxBody, 'a')), false, State::Complete, 200,
     QByteArray(MaxBody, 'a')},
    {"body of the most chunked", chunked(QByteArray(MaxBody, 'a')), false, State::Complete, 200, QByteArray(MaxBody, 'a')},
    {"body of the most to the close", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(MaxBody, 'a'), true, State::Complete, 200,
     QByteArray(MaxBody, 'a')},
    {"one byte over by length", byLength(QByteArray(MaxBody + 1, 'a')), false, State::Failed},
    {"one byte over chunked", chunked(QByteArray(MaxBody + 1, 'a')), false, State::Failed},
    {"one byte over in two chunks",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + QByteArray(MaxBody, 'a') + "\r\n1\r\nb\r\n0\r\n\r\n",
     false, State::Failed},
    {"one byte over to the close", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(MaxBody + 1, 'a'), true, State::Failed},
    {"huge chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n", false, State::Failed},
    {"closed before the length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", true, State::Failed},
    {"closed before the last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n", true,
     State::Failed},
    {"closed within the headers", "HTTP/1.1 200 OK\r\nContent-Le", true, State::Failed},
    {"closed before anything", "", true, State::Failed},
    {"garbage instead of a status line", "SSH-2.0-OpenSSH_9.2\r\n", false, State::Failed},
    {"garbage without a line end", "<html>", false, State::Failed},
    {"other version", "HTTP/2 200\r\n\r\n", false, State::Failed},
    {"status of two digits", "HTTP/1.1 20 OK\r\n\r\n", false, State::Failed},
    {"header without a colon", "HTTP/1.1 200 OK\r\nContent-Length 2\r\n\r\nok", false, State::Failed},
    {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, State::Failed},
    {"chunk size not a number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, State::Failed},
    {"chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokay\r\n0\r\n\r\n", false,
     State::Failed},
    {"head over the most", "HTTP/1.1 200 OK\r\nX: " + QByteArray(platform::HttpResponse::MaxHeadBytes, 'x') + "\r\n\r\n",
     false, State::Failed},
};

// GoogleTest finds this overload by the argument's type and shows the row's name instead of
// dumping the bytes of the object.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Runs each row of Cases through both tests below, which differ only in how the bytes are handed
// over and share check() for the outcome.
class HttpResponseCases : public ::testing::TestWithParam<Case> {
protected:
    // Takes the state that the last read() returned. If the server closes the connection, closed()
    // decides instead: it completes a body that runs to the close and fails an answer cut short of
    // its length or its last chunk.
    static void check(platform::HttpResponse &response, const Case &c, State state)
    {
        if (c.closes)
            state = response.closed();
        // A failed ASSERT leaves only check() itself, so the tests call it as their last step.
        ASSERT_EQ(state, c.state);
        // The state asked for later must agree with the one the last call returned.
        EXPECT_EQ(response.state(), c.state);
        if (c.state != State::Complete)
            return;
        EXPECT_EQ(response.status(), c.status);
        EXPECT_EQ(response.body(), c.body);
        EXPECT_EQ(response.header("Content-Type"), c.contentType);
    }
};

TEST_P(HttpResponseCases, Whole)
{
    platform::HttpResponse response(MaxBody);
    // The read happens while the arguments are evaluated, so the response has taken in the bytes
    // before check() looks at it.
    check(response, GetParam(), response.read(GetParam().bytes));
}

// Every line end, header name, chunk size and chunk is split between calls here, so the reader has
// to carry its progress from one read() to the next.
TEST_P(HttpResponseCases, ByteByByte)
{
    platform::HttpResponse response(MaxBody);
    // Needed for the row without bytes, where the loop never runs and closed() comes first.
    State state = response.state();
    // Bytes go on being fed after the answer is complete or has failed, so the EXTRA of the first
    // row must change nothing.
    for (const char byte : GetParam().bytes)
        state = response.read(QByteArrayView(&byte, 1));
    check(response, GetParam(), state);
}

INSTANTIATE_TEST_SUITE_P(Answers, HttpResponseCases, ::testing::ValuesIn(Cases));

TEST(HttpResponse, NothingIsReadOnceDoneOrFailed)
{
    platform::HttpResponse done(MaxBody);
    ASSERT_EQ(done.read("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"), State::Complete);
    // A second status line after the one-byte body must touch neither the state nor, as checked
    // below, the body.
    EXPECT_EQ(done.read("HTTP/1.1 500 No\r\n"), State::Complete);
    EXPECT_EQ(done.closed(), State::Complete);
    EXPECT_EQ(done.body(), "x");

    platform::HttpResponse failed(MaxBody);
    // No line end is needed to fail: these letters cannot begin a status line.
    ASSERT_EQ(failed.read("nonsense"), State::Failed);
    // This answer would complete on a new reader, but a failed one stays failed.
    EXPECT_EQ(failed.read("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"), State::Failed);
    EXPECT_EQ(failed.closed(), State::Failed);
}

} // namespace
