// Until the side-by-side window is built it shows an empty window of its size and caption.
#include "BuildInfo.h"
#include "gui/WindowFactories.h"

#include <QWidget>

QWidget* createSideBySideWindow(AppContext&) {
    auto* window =
        new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setObjectName("TFormKalemtasEski");
    window->setWindowTitle(QString::fromUtf8(build::AuthorLabel));
    window->setFixedSize(228, 356);
    return window;
}
