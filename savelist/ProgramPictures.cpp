#include "ProgramPictures.h"

#include <QImage>
#include <QResource>

namespace {
// A picture stored as raw pixels without compression, read where it lies in the program's data.
// Null when the resource is missing or does not hold exactly one picture of that size.
QImage rawPicture(const QString &path, QSize size, QImage::Format format) {
    const QResource resource(path);
    const int bytesPerLine = size.width() * QImage::toPixelFormat(format).bitsPerPixel() / 8;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != qint64(bytesPerLine) * size.height())
        return {};
    const QImage picture(resource.data(), size.width(), size.height(), bytesPerLine, format);
    // Pixels are read a word at a time; data that does not start on a word boundary is copied first.
    return reinterpret_cast<quintptr>(resource.data()) % alignof(quint32) == 0 ? picture : picture.copy();
}
} // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(rawPicture(QStringLiteral(":/icon/rosmer-%1.rgba").arg(size),
                                                     QSize(size, size), QImage::Format_RGBA8888)));
    return icon;
}

QPixmap bannerPicture() {
    return QPixmap::fromImage(
        rawPicture(QStringLiteral(":/banner.rgb"), QSize(340, 60), QImage::Format_RGB888));
}
