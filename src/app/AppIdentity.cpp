// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIdentity.h"

#include <QApplication>
#include <QDir>
#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <utility>

namespace {

// The icon's PNGs, read only when a size of the icon is first drawn: decoding all of them
// cost a tenth of the start-up, and a platform that shows no window icons never needs them.
// The sizes are told by the files' names (kalemtas-16.png ...).
class PngFilesIconEngine : public QIconEngine {
public:
    PngFilesIconEngine(QStringList files, QList<QSize> sizes)
        : files_(std::move(files)), sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new PngFilesIconEngine(files_, sizes_); }
    QString key() const override { return QStringLiteral("PngFilesIconEngine"); }
    bool isNull() override { return files_.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>();
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return read().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return read().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& read() {
        if (!read_) {
            read_ = std::make_unique<QIcon>();
            for (const QString& file : files_) {
                read_->addFile(file);
            }
        }
        return *read_;
    }

    QStringList files_;
    QList<QSize> sizes_;
    std::unique_ptr<QIcon> read_;
};

} // namespace

QIcon kalemtasIcon() {
    const QDir folder(QStringLiteral(":/icons"));
    QStringList files;
    QList<QSize> sizes;
    for (const QString& name : folder.entryList({QStringLiteral("kalemtas-*.png")})) {
        const int side = name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
        files.append(folder.filePath(name));
        sizes.append(QSize(side, side));
    }
    return QIcon(new PngFilesIconEngine(files, sizes));
}

void setApplicationIdentity() {
    QApplication::setWindowIcon(kalemtasIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("kalemtas"));
}
