/*
 * Turns the labels and picture of a layout into Qt widgets. Both kinds are child widgets that the
 * window deletes, and place gives them their name, position and alignment. A label also gets a
 * font fitted to its width and a handler that reports its name when clicked.
 */
#include "forms/qt/controls.h"

#include "forms/qt/convert.h"

#include <QLabel>
#include <QMouseEvent>

namespace forms::qt {
namespace {

// Click is a press and a release of the left button, both inside the label.
class ClickableLabel final : public QLabel {
public:
    ClickableLabel(QWidget* window, std::function<void()> onClick)
        : QLabel(window)
        , m_onClick(std::move(onClick))
    {
    }

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = isInside(*event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The exchange comes before the position test, so a release outside the label clears the
        // press as well, and no later release can complete it.
        if (event->button() == Qt::LeftButton && std::exchange(m_pressed, false)
            && isInside(*event))
            m_onClick();
    }

    bool isInside(const QMouseEvent& event) const { return rect().contains(event.pos()); }

    std::function<void()> m_onClick;
    bool m_pressed = false;
};

QFont fontFor(const Label& label)
{
    constexpr float twipsPerPoint = 20;
    QFont font(toQt(label.style.typeface));
    // Nine points are 180 twips, which at 15 twips to the pixel gives 12 pixels.
    font.setPixelSize(toPixels({label.style.points * twipsPerPoint}));
    font.setWeight(static_cast<QFont::Weight>(label.style.weight));

    // The label was measured for its own typeface. A wider stand-in is narrowed until it fits.
    const auto isTooWide = [&] {
        return QFontMetrics(font).horizontalAdvance(toQt(label.caption))
               >= toPixels(label.bounds.width);
    };
    // Each step tests the width first, so a caption that fits keeps its natural stretch. One that
    // never fits ends at UltraCondensed, which is 50 percent.
    for (int percent = 98; percent >= QFont::UltraCondensed && isTooWide(); percent -= 2)
        font.setStretch(percent);
    return font;
}

void place(QLabel& control, std::string_view name, const Rect& bounds)
{
    control.setObjectName(toQt(name));
    control.setGeometry(toQt(bounds));
    // A QLabel centres its contents vertically by default, which would shift them off the measured
    // position.
    control.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

QWidget& addLabel(QWidget& window, const Label& label, const ClickHandler& onClick)
{
    // The handler is copied, but the name is only a view, so its text must outlive the control.
    auto* control = new ClickableLabel(&window, std::bind_front(onClick, label.name));
    place(*control, label.name, label.bounds);
    control->setTextFormat(Qt::PlainText);
    control->setText(toQt(label.caption));
    control->setFont(fontFor(label));

    const auto [red, green, blue] = label.style.colour;
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(red, green, blue));
    control->setPalette(palette);
    return *control;
}

QWidget& addPicture(QWidget& window, const Picture& picture)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(picture.bitmap.data(), static_cast<uint>(picture.bitmap.size()),
                             "BMP"))
        qFatal("The bitmap of %s is damaged.", qPrintable(toQt(picture.name)));

    auto* control = new QLabel(&window);
    place(*control, picture.name, picture.bounds);
    control->setPixmap(pixmap);
    return *control;
}

} // namespace forms::qt
