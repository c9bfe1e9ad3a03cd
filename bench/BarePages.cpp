// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the page timings, second half: a bare Qt program that paints the texts and
// rules that page-drawing wrote (argument 1) into a PDF (argument 2) the plain way: one
// drawText for each text, one fillRect for each rule, no clips, no transforms.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// Replays a line-based page description into a PDF, one line at a time. A P line opens a page and
// the T and R lines after it draw on that page, so the input must begin with a P line. Fonts are
// built once and reused across pages. A missing argument ends with 2, an input that cannot be
// opened with 1.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    QFile drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.open(QIODevice::ReadOnly)) {
        return 1;
    }
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    QHash<QByteArray, QFont> fonts;
    double scale = 1;
    while (!drawing.atEnd()) {
        const QByteArray line = drawing.readLine().chopped(1);
        const QList<QByteArray> parts = line.split(' ');
        if (line.startsWith("P ")) {
            // Set before begin or newPage, because a QPdfWriter applies a new size from the next
            // page it starts.
            writer.setPageSize(
                QPageSize(QSizeF(parts[1].toDouble(), parts[2].toDouble()), QPageSize::Millimeter));
            if (painter.isActive()) {
                writer.newPage();
            } else {
                painter.begin(&writer);
                // Positions come in pixels of 1/96 inch: at 1200 dots per inch the scale is 12.5,
                // so x = 96 lands on dot 1200. Set once, since newPage keeps the painter's state.
                scale = writer.resolution() / 96.0;
                painter.scale(scale, scale);
                painter.setPen(Qt::black);
            }
        } else if (line.startsWith("T ")) {
            const qsizetype tab = line.indexOf('\t');
            // Size, bold flag and family together: "T 10 20 21 0 Arial" gives "21 0 Arial".
            const QByteArray key = line.left(tab).split(' ').mid(3).join(' ');
            auto font = fonts.find(key);
            if (font == fonts.end()) {
                QFont made(QString::fromUtf8(parts[5].left(parts[5].indexOf('\t'))));
                made.setPixelSize(parts[3].toInt());
                made.setBold(parts[4] == "1");
                made.setHintingPreference(QFont::PreferNoHinting);
                font = fonts.insert(key, made);
            }
            painter.setFont(*font);
            painter.drawText(QPointF(parts[1].toDouble(), parts[2].toDouble()),
                             QString::fromUtf8(line.mid(tab + 1)));
        } else if (line.startsWith("R ")) {
            painter.fillRect(QRectF(parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble(),
                                    parts[4].toDouble()),
                             Qt::black);
        }
    }
    // Without any P line the painter never began, so end() is false and the status is 1.
    return painter.end() ? 0 : 1;
}
