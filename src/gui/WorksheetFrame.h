// The frame that the five printable windows share: the publisher and release-date panels,
// the teacher and date edits with their labels, the three buttons, the guarded preparation,
// the sheet-header step, and preview and print. Each window adds its own lists and sheet.
#pragma once

#include "gui/AppContext.h"
#include "gui/WindowLayout.h"
#include "report/Report.h"

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WorksheetFrame : public QWidget {
    Q_OBJECT
public:
    WorksheetFrame(const WindowLayout& layout, AppContext& context, QWidget* parent = nullptr);

    QLabel* Panel1;
    QLabel* Panel2;
    QLabel* teacherLabel;
    QLabel* dateLabel;
    QLineEdit* Edit1; // teacher's name
    QLineEdit* Edit2; // date text, today's at creation
    // ButtonHazirla / ButtonKesirHazirla, ButtonBak / ButtonKesirBak, ButtonYazdir /
    // ButtonKesirYazdir.
    QPushButton* prepareButton;
    QPushButton* lookButton;
    QPushButton* printButton;

protected:
    // A drop-down list that only offers its items, with nothing selected, and its label
    // (named only where the window names its labels). Tab reaches it in its place from the
    // top of the window.
    QComboBox* addList(const QString& name, const QString& labelText, const QRect& box,
                       const QPoint& labelAt, const QStringList& items = {},
                       const QString& labelName = {});

    // Runs a preparation. A refusal of the sheet's own is shown as information, any other
    // error (a conversion error, an empty draw range) in an error box; then it returns false
    // and the caller leaves the buttons as they were.
    bool prepareGuarded(const std::function<void()>& prepare);

    // "Yeni Hazırla": the preparation through prepareGuarded; when it succeeds, the sheet's
    // header step with the teacher and date texts, then look and print enabled.
    template <typename Sheet>
    void prepareSheet(Sheet& sheet, const std::function<void()>& prepare) {
        if (prepareGuarded(prepare)) {
            sheet.applyHeader(teacherText(), dateText());
            setLookAndPrintEnabled(true);
        }
    }

    void setLookAndPrintEnabled(bool enabled);
    std::string teacherText() const;
    std::string dateText() const;

    void previewPage(const report::Report& page);
    // One print job per copy, and at most one message for them all.
    void printPage(const report::Report& page, int copies = 1);

    AppContext& context;
};
