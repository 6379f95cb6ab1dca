#pragma once

#include "forms/layout.h"

#include <QWidget>

#include <functional>

namespace forms::qt {

using ClickHandler = std::function<void(std::string_view controlName)>;

// Each returns the new control, which the window owns.
QWidget& addLabel(QWidget& window, const Label& label, const ClickHandler& onClick);
QWidget& addPicture(QWidget& window, const Picture& picture);

} // namespace forms::qt
