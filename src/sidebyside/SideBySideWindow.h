// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window: a menu of 28 exercise kinds in six groups and a help menu. A kind
// turns the window into a small input form; "Ödev Hazırla >>" writes Kalemtas.txt in the
// current directory and opens it in the desktop's program for text files; the "Kâğıt" menu
// puts the same lines on paper. The caption rotates every three seconds, drawing from the
// shared random source (sidebyside/CaptionRotation).
#pragma once

#include "gui/AppContext.h"
#include "sheet/SheetCodeContent.h"
#include "sidebyside/SideBySideKinds.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/SideBySideTexts.h"

#include <QWidget>

class CaptionRotation;
class PaperMenu;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

class TFormKalemtasEski : public QWidget {
    Q_OBJECT
public:
    // Shows the captions of the context's rotation, or of one of its own where there is none.
    explicit TFormKalemtasEski(AppContext& context, QWidget* parent = nullptr);

    QMenuBar* MainMenu1;
    QWidget* clientArea; // 228 × 356, below the menu
    QLabel* Label1;      // explanation or help text
    QLabel* Label2;      // instruction above the inputs
    QLabel* Label3;      // caption of Edit1
    QLabel* Label4;      // caption of ComboBox1
    QLabel* Label5;      // caption of ComboBox2
    QLabel* Label6;      // caption of CheckBox1
    QLabel* Label7;      // completion message
    QLabel* Label8;      // heading above Label1
    QLineEdit* Edit1;    // number of exercises
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QCheckBox* CheckBox1;
    QPushButton* Button1; // "Ödev Hazırla >>"
    QTimer* Timer1;       // the rotation's
    PaperMenu* paperMenu; // "Kâğıt": the last sheet on paper, the file's encoding

    int ExerciseKind = 0;

    // The menu handler of one kind: sets the inputs up as the kind's row says.
    void KindClick(const SideBySideKind& kind);
    void Button1Click();
    void Programnkullanm1Click();
    void ProgramHakknda1Click();
    void ProgramcHakknda1Click();
    void SrmTarihi1Click();
    void Webadresleri1Click();
    void Timer1Timer();

    // "Kodla aç" for a side-by-side code: the code's kind and inputs set as the teacher would
    // set them, and its sheet prepared from the code's random state (the shared source is not
    // touched) and shown with its key. Kalemtas.txt is not written.
    void openSheetCode(const SheetCodeContent& content);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void buildControls();
    void buildMenu();
    void showHelp(const HelpTopic& topic);
    void setLabelText(QLabel* label, std::string_view text);
    SideBySideInputs inputs() const;

    AppContext& context_;
    CaptionRotation* captions_ = nullptr;
};
