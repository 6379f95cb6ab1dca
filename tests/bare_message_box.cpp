// The benchmark's yardstick: the least that a Qt program can do to show the notice.

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMessageBox(QMessageBox::NoIcon, "Bare", QApplication::arguments().last(), QMessageBox::Ok)
        .exec();
}
