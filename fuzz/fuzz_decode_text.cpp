// Decode_Text over any text, and Decode_Text(Encode_Text(t)) == t for the bytes read as Windows-1251.
#include "core/text_coder.h"
#include "platform/windows1251.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    const QByteArray bytes(data, qsizetype(size));
    core::Decode_Text(QString::fromLatin1(bytes));
    core::Decode_Text(QString::fromUtf8(bytes));

    const QString text = platform::fromWindows1251(bytes);
    if (core::Decode_Text(core::Encode_Text(text)) != text)
        std::abort();
    // Broken into lines the code still reads back.
    const int lineLength = size == 0 ? 1 : 1 + static_cast<unsigned char>(data[0]) % 80;
    if (core::Decode_Text(core::Encode_Text(text, lineLength)) != text)
        std::abort();
    return 0;
}
