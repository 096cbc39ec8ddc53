/*
 * Measures the throughput of coding and decoding one long text with Google Benchmark. The four
 * benchmarks share a text built on first use, prepare their input ahead of the timed loop, and
 * count the bytes of plain text, not of coded text, so that the coder's rate and its baseline's
 * can be set side by side.
 */
#include "core/text_coder.h"

#include "platform/windows1251.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>

// The coder on the longest text it guarantees (24,573 characters of Cyrillic
// prose), each beside Qt's standard Base64 over the same Windows-1251 bytes.

namespace {

const QString &longText()
{
    static const QString text = [] {
        const QString phrase = QStringLiteral(
            "Съешь же ещё этих мягких французских булок, да выпей чаю. "
            "Широкая электрификация южных губерний даст мощный толчок подъёму сельского хозяйства.\r\n");
        QString t;
        // Whole phrases are added until the limit is reached and the surplus is cut off, so the
        // length is exactly 24,573 whatever the phrase's length.
        while (t.size() < 24573)
            t += phrase;
        t.truncate(24573);
        return t;
    }();
    return text;
}

void BM_Encode_Text(benchmark::State &state)
{
    const QString &text = longText();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::Encode_Text(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Encode_Text);

void BM_Encode_Baseline_toBase64(benchmark::State &state)
{
    // Converted ahead of the loop, so the baseline times Base64 alone.
    const QByteArray bytes = platform::toWindows1251(longText());
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes.toBase64());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Encode_Baseline_toBase64);

void BM_Decode_Text(benchmark::State &state)
{
    const QString coded = core::Encode_Text(longText());
    for (auto _ : state)
        benchmark::DoNotOptimize(core::Decode_Text(coded));
    state.SetBytesProcessed(state.iterations() * longText().size());
}
BENCHMARK(BM_Decode_Text);

void BM_Decode_Baseline_fromBase64(benchmark::State &state)
{
    const QByteArray coded = platform::toWindows1251(longText()).toBase64();
    for (auto _ : state)
        benchmark::DoNotOptimize(QByteArray::fromBase64(coded));
    state.SetBytesProcessed(state.iterations() * longText().size());
}
BENCHMARK(BM_Decode_Baseline_fromBase64);

} // namespace
