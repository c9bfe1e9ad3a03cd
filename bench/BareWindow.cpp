// The baseline of the start-up timing: a bare Qt window that ends as soon as it is shown.
#include "BuildInfo.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalemtas ") + QString::fromUtf8(build::Version));
    window.setFixedSize(216, 225);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
