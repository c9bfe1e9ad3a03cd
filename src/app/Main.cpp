// Kalemtas: the launcher and its seven windows.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget launcher;
    launcher.setWindowTitle("Kalemtas 2.06");
    launcher.show();
    return QApplication::exec();
}
