// FieldReader::nextField over any bytes: every call moves on, and the reader ends.
#include "platform/text_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    platform::FieldReader reader(QByteArray(data, qsizetype(size)));
    // A field takes at least one byte (its comma or line end), so at most size + 1 fields.
    for (std::size_t fields = 0; !reader.atEnd(); ++fields) {
        if (fields > size + 1)
            std::abort();
        reader.nextField();
    }
    if (!reader.nextField().isEmpty())
        std::abort();
    return 0;
}
