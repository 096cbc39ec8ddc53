// FieldReader::nextLine over any bytes, whole lines and lines with a cap: the reader ends,
// and a line never holds a line end or more characters than the cap allows.
#include "platform/text_file.h"

#include <cstdlib>

namespace {

void readAll(const QByteArray &bytes, qsizetype cap)
{
    platform::FieldReader reader(bytes);
    for (qsizetype lines = 0; !reader.atEnd(); ++lines) {
        if (lines > bytes.size())
            std::abort();
        bool tooLong = false;
        const QString line = cap < 0 ? reader.nextLine() : reader.nextLine(cap, &tooLong);
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            std::abort();
        if (cap >= 0 && (line.size() > cap || (tooLong && !line.isEmpty())))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    // The first byte picks a line cap: 0 to 15 bytes, or none.
    if (size == 0)
        return 0;
    const unsigned char pick = static_cast<unsigned char>(data[0]);
    const QByteArray bytes(data + 1, qsizetype(size - 1));
    readAll(bytes, -1);
    readAll(bytes, pick < 128 ? pick % 16 : platform::MaxLineBytes);
    return 0;
}
