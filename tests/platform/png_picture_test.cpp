/*
 * Checks decodePng() against Qt's own PNG reader: pictures painted here are saved as PNG bytes,
 * decoded both ways and compared in format and pixels. Bytes that are empty, foreign, cut short or
 * damaged must give a null image.
 */
#include "platform/png_picture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage drawing(QImage::Format format)
{
    QImage image(37, 23, format);   // an odd width: rows are not a multiple of 8 bytes
    // A new QImage holds undefined pixels, and the drawing leaves the lower right part mostly
    // uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 23, QColor(10, 120, 240));
    // Alpha 128 gives half transparent pixels in ARGB32, beside the opaque and the fully
    // transparent ones.
    painter.fillRect(20, 0, 17, 12, QColor(250, 30, 5, 128));
    painter.setPen(Qt::white);
    painter.drawLine(0, 22, 36, 0);
    return image;
}

} // namespace

TEST(DecodePng, GivesTheSamePixelsAsQtsOwnReader)
{
    // QPainter cannot paint on an indexed image, so the drawing is made in colour and converted.
    const QImage palette = drawing(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char *name;
        QImage picture;
    } cases[] = {
        {"opaque colour", drawing(QImage::Format_RGB32)},
        {"palette", palette},
        {"grey", drawing(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8)},
        {"transparent parts", drawing(QImage::Format_ARGB32)},
    };
    for (const auto &c : cases) {
        const QByteArray bytes = pngOf(c.picture);
        const QImage decoded = platform::decodePng(bytes);
        const QImage read = QImage::fromData(bytes, "PNG");
        // Qt's reader may return an indexed or grey image, while decodePng() is held to ARGB32 for
        // pictures with an alpha channel and RGB32 for the others.
        const QImage expected = read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                             : QImage::Format_RGB32);
        ASSERT_FALSE(decoded.isNull()) << c.name;
        EXPECT_EQ(decoded.format(), expected.format()) << c.name;
        EXPECT_EQ(decoded, expected) << c.name;
    }
}

TEST(DecodePng, BytesThatAreNoPictureGiveANullImage)
{
    const QByteArray good = pngOf(drawing(QImage::Format_RGB32));
    // A PNG starts with an 8-byte signature and its header chunk ends at byte 33, so a cut at 20
    // falls inside the header. The damaged case keeps 60 good bytes and the full size, so its
    // length alone does not give it away.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture at all")},
        {"signature only", good.left(8)},
        {"cut in the header", good.left(20)},
        {"cut in the pixels", good.left(good.size() / 2)},
        {"pixels damaged", good.left(60) + QByteArray(good.size() - 60, '\x5a')},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(platform::decodePng(c.bytes).isNull()) << c.name;
}
