/*
 * Builds a Qt message box for each call and blocks in exec.
 */
#include "forms/message_box.h"

#include "forms/qt/convert.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace forms {

void messageBox(std::string_view prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), qt::toQt(prompt),
                    QMessageBox::Ok);
    // Otherwise Qt might take the prompt for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace forms
