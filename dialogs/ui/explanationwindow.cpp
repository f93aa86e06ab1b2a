/*
 * Lays out the pairing explanation and keeps its text in the form's colour. The constructor puts
 * the three choices above the explanation's box, the list of games and the Close button. After
 * that, showStates is the place where the form's state reaches the widgets: the base's part runs
 * first, then the colour is read from the form again.
 */
#include "dialogs/ui/explanationwindow.h"

#include "forms/ui/listviewex.h"

#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The box is tall enough for the longest explanation: a first line and a
// reason of two lines.
constexpr int kExplanationLines = 4;
constexpr int kExplanationChars = 60;
} // namespace

ExplanationWindow::ExplanationWindow(QWidget* parent)
    : RecordWindow(tr("Explanation"), parent)
{
    using F = ExplanationForm;
    nameLabels({ { F::Player1Select, "Player1Lbl" }, { F::Player2Select, "Player2Lbl" } });
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QFormLayout;
    for (ControlName name : { F::Player1Select, F::Player2Select, F::RoundSelect })
        choices->addRow(makeLabel(name), makeControl(name));
    layout->addLayout(choices);

    auto* box = new QGroupBox(tr("Select pairing"));
    box->setObjectName("ExplanationHeader");
    auto* inBox = new QVBoxLayout(box);
    // The cast is unchecked, so makeControl has to answer a QLabel for Explanation.
    auto* text = static_cast<QLabel*>(makeControl(F::Explanation));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics metrics(text->font());
    // With characters of 6 pixels on average and lines of 15, the label keeps at least 360 by 60
    // pixels.
    text->setMinimumSize(metrics.averageCharWidth() * kExplanationChars, metrics.lineSpacing() * kExplanationLines);
    inBox->addWidget(text);
    layout->addWidget(box);
    layout->addWidget(makeList(F::PlayedGames), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(F::CloseBtn, tr("Close")));
    layout->addLayout(buttons);
    checkBinding();
}

void ExplanationWindow::showStates()
{
    RecordDialogWindow::showStates();
    // Null when the control is missing or no QLabel; the colour is then left alone.
    if (auto* text = qobject_cast<QLabel*>(control(ExplanationForm::Explanation))) {
        QPalette palette = text->palette();
        // fromRgb ignores the alpha part of the value, so the text is drawn opaque.
        palette.setColor(QPalette::WindowText, QColor::fromRgb(QRgb(form().explanationColor())));
        text->setPalette(palette);
    }
}
