#include "platform/png_picture.h"

#include <QResource>

#include <png.h>

#include <cstring>

namespace platform {

QImage decodePng(QByteArrayView bytes)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), size_t(bytes.size())))
        return {};
    const bool transparent = png.format & PNG_FORMAT_FLAG_ALPHA;
    // QImage's 32-bit formats hold one native 0xAARRGGBB word a pixel, alpha not
    // multiplied in: B, G, R, A in memory here.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image;
    if (png.width > 0 && png.height > 0 && png.width <= 16384 && png.height <= 16384)
        image = QImage(int(png.width), int(png.height), transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

QImage resourcePng(const QString &path)
{
    const QResource resource(path);
    return resource.isValid() ? decodePng(resource.uncompressedData()) : QImage();
}

} // namespace platform
