#pragma once

#include <QIcon>

namespace forms::qt {

// The icon of every window and message box.
QIcon defaultIcon();

} // namespace forms::qt
