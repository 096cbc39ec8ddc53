// readRtf over any bytes: the runs cover the text in order, without gaps, overlaps or empty runs.
#include "platform/rtf_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    const platform::RtfDocument document = platform::readRtf(QByteArray(data, qsizetype(size)));
    if (!document.valid && (!document.text.isEmpty() || !document.runs.empty()))
        std::abort();
    int covered = 0;
    for (const platform::RtfRun &run : document.runs) {
        if (run.start != covered || run.length <= 0)
            std::abort();
        covered += run.length;
    }
    if (covered != document.text.size())
        std::abort();
    return 0;
}
