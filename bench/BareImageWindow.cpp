// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of timings/preview.sh: a bare Qt program that shows one window holding one
// page-sized image and ends after its first paint.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QTimer>

namespace {

class ImageWindow : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // An A4 page at about the fitting zoom of the preview.
    QImage page(560, 792, QImage::Format_RGB32);
    page.fill(Qt::white);
    ImageWindow window;
    window.setPixmap(QPixmap::fromImage(page));
    window.show();
    return QApplication::exec();
}
