// The update server's texts: the body decoded by its Content-Type, then read as a version notice.
// Input: the Content-Type up to the first LF, the body after it.
#include "app/server_text.h"
#include "app/update_notice.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    const QByteArray input(data, qsizetype(size));
    const qsizetype split = input.indexOf('\n');
    const QByteArray contentType = split < 0 ? QByteArray() : input.left(split);
    const QByteArray body = split < 0 ? input : input.mid(split + 1);

    const QString text = app::decodeServerText(body, contentType);
    // Every line ends in CR LF.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            std::abort();
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            std::abort();
    }
    if (text.startsWith(QLatin1String("[Ver]"))) {
        const app::UpdateNotice notice = app::parseUpdateNotice(text);
        if (notice.address != notice.address.trimmed())
            std::abort();
    }
    return 0;
}
