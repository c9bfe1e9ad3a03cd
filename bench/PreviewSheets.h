// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview timings share: the heaviest sheet of each printable window, a window with
// that sheet prepared and "Bak" ready to press, and a watch for a widget's first paint.
#pragma once

#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "gui/AppContext.h"
#include "gui/QtReportOutput.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QWidget;

struct HeaviestSheet {
    const char* name;
    QWidget* (*create)(AppContext&);
    std::vector<std::pair<const char*, const char*>> lists; // chosen in this order
    std::vector<std::string> answers;
};

// The sheets with the most and the widest texts that each window offers.
const std::vector<HeaviestSheet>& heaviestSheets();

// A window of the sheet's kind, shown, with the sheet prepared; previews go to the real
// preview window and printing goes nowhere.
class PreparedWindow {
public:
    explicit PreparedWindow(const HeaviestSheet& sheet);
    ~PreparedWindow();
    QPushButton* lookButton() const { return look_; }

private:
    Random random_;
    ScriptedDialogs dialogs_;
    report::QtReportOutput output_;
    AppContext context_;
    std::unique_ptr<QWidget> window_;
    QPushButton* look_ = nullptr;
};

// Calls back once the first paint of a widget with the given object name is done.
class FirstPaint : public QObject {
public:
    FirstPaint(QString name, std::function<void(QWidget*)> painted);
    ~FirstPaint() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name_;
    std::function<void(QWidget*)> painted_;
    bool seen_ = false;
};
