#pragma once
// The program's window icon, drawn from packaging/kalmora.svg at build time.
#include <QIcon>

namespace kalmora::qt {

// One size of the icon: side × side pixels, 0xAARRGGBB, row by row.
struct IconPicture {
    int side;
    const unsigned int* argb;
};
extern const IconPicture kIconPictures[];
extern const int kIconPictureCount;

// The window icon in the sizes the window system is given (16, 32, 64, 128).
QIcon programIcon();

} // namespace kalmora::qt
