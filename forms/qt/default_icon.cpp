#include "forms/qt/default_icon.h"

#include "forms/icon/16.xpm"
#include "forms/icon/32-mono.xpm"
#include "forms/icon/32.xpm"

#include <QPixmap>

namespace forms::qt {

QIcon defaultIcon()
{
    // A window manager picks an image by size alone, so picking by colours falls to us.
    const bool screenHasColours = QPixmap::defaultDepth() > 1;
    QIcon icon;
    icon.addPixmap(QPixmap(screenHasColours ? icon32 : icon32Mono));
    icon.addPixmap(QPixmap(icon16));
    return icon;
}

} // namespace forms::qt
