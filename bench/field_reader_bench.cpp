/*
 * Times reading Windows-1251 files by field and by line through the field reader against loading
 * them whole and splitting. Two sample files are written to temporary folders on first use and
 * kept until the program ends; the benchmarks fetch them before their timed loops, so writing them
 * is not measured. Each pass opens the file anew, sums the characters decoded and hands the sum to
 * DoNotOptimize, so that the reading cannot be optimised away. Rates are computed from the file's
 * size on disk, which makes a reader and its baseline comparable.
 */
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The field reader over a 2 MB file of short comma-separated lines, each
// beside the plain way of reading the same file (QFile::readAll, then split on
// commas and line ends) measured in the same run; and the line reader over a
// damaged file whose first line is 5 MB long, beside the same plain way.

namespace {

struct SampleFile
{
    QTemporaryDir dir;
    QString path;
    // The count QFile::write returned, from which the rates are computed; it stays 0 if the file
    // cannot be opened.
    qint64 size = 0;

    SampleFile()
    {
        path = dir.filePath("fields.ini");
        QByteArray bytes;
        const QByteArray cyrillic = platform::toWindows1251(QString::fromUtf8("Привет, мир"));
        for (int i = 0; bytes.size() < 2 * 1024 * 1024; ++i) {
            // The four kinds of line take turns by i: i = 8 gives "1,8,0KfQtdC80YM=" (8 % 7 and 8
            // % 13), i = 9 the single text, i = 10 the Cyrillic line and i = 11 the empty one.
            switch (i % 4) {
            case 0:  // numbers and a coded text
                bytes += QByteArray::number(i % 7) + "," + QByteArray::number(i % 13)
                         + ",0KfQtdC80YM=\r\n";
                break;
            case 1:  // one coded text
                bytes += "0J/RgNC40LLQtdGC0LjQug==\r\n";
                break;
            case 2:  // plain Cyrillic text and a number
                // The text has a comma of its own, so this line splits into three fields: for i =
                // 2 they are "Привет", " мир" and "2".
                bytes += cyrillic + "," + QByteArray::number(i) + "\r\n";
                break;
            default:  // an empty line
                bytes += "\r\n";
                break;
            }
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            size = file.write(bytes);
    }
};

const SampleFile &sample()
{
    // Static because the QTemporaryDir inside deletes its folder when destroyed: the file has to
    // outlast the repeated calls the library makes to a benchmark function.
    static const SampleFile file;
    return file;
}

// One 5 MB line of Windows-1251 text without a line end in it, then 2,000
// short lines.
struct LongLineFile
{
    QTemporaryDir dir;
    QString path;
    qint64 size = 0;

    LongLineFile()
    {
        path = dir.filePath("damaged.ini");
        const QByteArray text = platform::toWindows1251(QString::fromUtf8("Привет, мир. "));
        QByteArray bytes;
        // The text is 13 bytes long, so the loop ends after 384,616 copies, at 5,000,008 bytes.
        while (bytes.size() < 5 * 1000 * 1000)
            bytes += text;
        bytes += "\r\n";
        for (int i = 0; i < 2000; ++i)
            bytes += QByteArray::number(i) + ",0J/RgNC40LLQtdGC0LjQug==\r\n";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            size = file.write(bytes);
    }
};

const LongLineFile &longLine()
{
    static const LongLineFile file;
    return file;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Fields2MB_FieldReader(benchmark::State &state)
{
    const SampleFile &file = sample();
    for (auto _ : state) {
        platform::FieldReader reader = platform::FieldReader::open(file.path);
        qsizetype characters = 0;
        while (!reader.atEnd())
            characters += reader.nextField().size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

void Fields2MB_QFileReadAllSplit(benchmark::State &state)
{
    const SampleFile &file = sample();
    for (auto _ : state) {
        QByteArray bytes = readAll(file.path);
        // CR LF is folded before a lone CR: the other way round, each CR LF would become two line
        // ends and yield an extra empty line to split.
        bytes.replace("\r\n", "\n");
        bytes.replace('\r', '\n');
        qsizetype characters = 0;
        // The empty piece that split leaves after the last line end adds no characters to the sum.
        for (const QByteArray &line : bytes.split('\n')) {
            for (const QByteArray &field : line.split(','))
                characters += platform::fromWindows1251(field).size();
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

void Lines2MB_FieldReader(benchmark::State &state)
{
    const SampleFile &file = sample();
    for (auto _ : state) {
        platform::FieldReader reader = platform::FieldReader::open(file.path);
        qsizetype characters = 0;
        while (!reader.atEnd())
            characters += reader.nextLine().size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

void Lines2MB_QFileReadAllSplit(benchmark::State &state)
{
    const SampleFile &file = sample();
    for (auto _ : state) {
        QByteArray bytes = readAll(file.path);
        bytes.replace("\r\n", "\n");
        bytes.replace('\r', '\n');
        qsizetype characters = 0;
        for (const QByteArray &line : bytes.split('\n'))
            characters += platform::fromWindows1251(line).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

// Lines of at most MaxLineBytes: the 5 MB line is stepped over.
void LongLine5MB_FieldReaderBounded(benchmark::State &state)
{
    const LongLineFile &file = longLine();
    for (auto _ : state) {
        platform::FieldReader reader = platform::FieldReader::open(file.path);
        qsizetype characters = 0;
        while (!reader.atEnd())
            characters += reader.nextLine(platform::MaxLineBytes).size();
        benchmark::DoNotOptimize(characters);
    }
    // The size still counts the long line, so this rate is per byte of file passed over, not per
    // byte decoded.
    state.SetBytesProcessed(state.iterations() * file.size);
}

// Lines of any length: the 5 MB line is decoded.
void LongLine5MB_FieldReaderWhole(benchmark::State &state)
{
    const LongLineFile &file = longLine();
    for (auto _ : state) {
        platform::FieldReader reader = platform::FieldReader::open(file.path);
        qsizetype characters = 0;
        while (!reader.atEnd())
            characters += reader.nextLine().size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

void LongLine5MB_QFileReadAllSplit(benchmark::State &state)
{
    const LongLineFile &file = longLine();
    for (auto _ : state) {
        QByteArray bytes = readAll(file.path);
        bytes.replace("\r\n", "\n");
        bytes.replace('\r', '\n');
        qsizetype characters = 0;
        for (const QByteArray &line : bytes.split('\n'))
            characters += platform::fromWindows1251(line).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * file.size);
}

} // namespace

// Registered in this order so that a reader's result is printed near its baseline's; the two
// long-line readers share the one baseline after them.
BENCHMARK(Fields2MB_FieldReader)->Unit(benchmark::kMillisecond);
BENCHMARK(Fields2MB_QFileReadAllSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(Lines2MB_FieldReader)->Unit(benchmark::kMillisecond);
BENCHMARK(Lines2MB_QFileReadAllSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLine5MB_FieldReaderBounded)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLine5MB_FieldReaderWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLine5MB_QFileReadAllSplit)->Unit(benchmark::kMillisecond);
