#include "display/PngImage.h"

#include <QImageReader>

namespace PngImage {

QImage read(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace PngImage
