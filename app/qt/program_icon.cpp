#include "app/qt/program_icon.h"

#include <QImage>
#include <QPixmap>

namespace kalmora::qt {

QIcon programIcon() {
    QIcon icon;
    for (int i = 0; i < kIconPictureCount; ++i) {
        const IconPicture& p = kIconPictures[i];
        // The pixels stay in the program; QPixmap takes its own copy.
        const QImage image(reinterpret_cast<const uchar*>(p.argb), p.side, p.side,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace kalmora::qt
