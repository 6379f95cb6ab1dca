/*
 * Converts the forms' text and rectangles to Qt's types.
 */
#pragma once

#include "forms/twips.h"

#include <QRect>
#include <QString>

#include <string_view>

namespace forms::qt {

inline QString toQt(std::string_view text)
{
    // The length is passed because a view need not end in a null.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

inline QRect toQt(const Rect& rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

} // namespace forms::qt
