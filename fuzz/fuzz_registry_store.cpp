// The registry store's file read from any bytes and written anew: what is written reads back the same.
#include "platform/registry_store.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    const QByteArray once = platform::rewrittenRegistryText(QByteArray(data, qsizetype(size)));
    if (platform::rewrittenRegistryText(once) != once)
        std::abort();
    return 0;
}
