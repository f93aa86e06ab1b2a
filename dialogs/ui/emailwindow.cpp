/*
 * Builds the mail dialog from the controls of its form and ties the two together. The constructor
 * stacks three boxes and the button row, gives the form a callback that shows this window, and
 * runs checkBinding once the widgets exist. makeBox notes the box it makes beside its control's
 * name, and showStates walks that list to carry the form's enabled flags to the boxes.
 */
#include "dialogs/ui/emailwindow.h"

#include "forms/ui/qtext.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The remarks show a few lines of a short note; the address fields take a
// couple of addresses.
constexpr int kBodyLines = 5;
constexpr int kFieldChars = 40;
} // namespace

EmailWindow::EmailWindow(QWidget* parent)
    : RecordWindow(tr("E-mail"), parent)
{
    using F = EmailForm;
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);

    QGroupBox* smtp = makeBox(F::UserDataBox);
    auto* login = new QGridLayout(smtp);
    login->addWidget(makeControl(F::LoginLbl), 0, 0);
    login->addWidget(makeControl(F::SmtpLogin), 0, 1);
    login->addWidget(makeControl(F::PasswordLbl), 0, 2);
    login->addWidget(makeControl(F::SmtpPassword), 0, 3);
    layout->addWidget(smtp);

    QGroupBox* message = makeBox(F::MessageBox);
    auto* lines = new QGridLayout(message);
    QWidget* subject = makeControl(F::Subject);
    // Sized from the font, so the field grows with it: an average character of 7 pixels gives 7 *
    // 40 = 280 pixels.
    subject->setMinimumWidth(QFontMetrics(subject->font()).averageCharWidth() * kFieldChars);
    lines->addWidget(makeControl(F::SubjectLbl), 0, 0);
    lines->addWidget(subject, 0, 1);
    QTextEdit* body = makeRichEdit(F::Body);
    body->setMinimumHeight(QFontMetrics(body->font()).lineSpacing() * kBodyLines);
    lines->addWidget(makeControl(F::BodyLbl), 1, 0, Qt::AlignTop);
    lines->addWidget(body, 1, 1);
    lines->addWidget(makeControl(F::FormatLbl), 2, 0);
    auto* format = new QHBoxLayout;
    format->addWidget(makeControl(F::FormatSelect));
    format->addStretch(1);
    lines->addLayout(format, 2, 1);
    layout->addWidget(message);

    QGroupBox* mailTo = makeBox(F::MailtoBox);
    auto* choice = new QGridLayout(mailTo);
    int row = 0;
    for (ControlName rb : { F::RBComp, F::RBGroup, F::RBPlayer, F::RBCustom })
        choice->addWidget(makeControl(rb), row++, 0);
    choice->addWidget(makeControl(F::CustomAddresses), row++, 0);
    choice->addWidget(makeControl(F::RBOrganisation), row++, 0);
    // The count starts again for column 1: column 0 ran from row 0 to RBOrganisation in row 5, and
    // the five checks stand beside rows 0 to 4.
    row = 0;
    for (ControlName check : { F::CCFrom, F::CCOrg, F::UseBCC, F::useAtt, F::MailAll })
        choice->addWidget(makeControl(check), row++, 1, Qt::AlignTop);
    choice->setColumnStretch(0, 1);
    layout->addWidget(mailTo);

    layout->addLayout(okCancelButtons());
    // The callback holds a plain pointer to this window, so it must not be called once the window
    // is gone.
    form().runDialog = [this] { runModal(); };
    checkBinding();
}

QGroupBox* EmailWindow::makeBox(ControlName name)
{
    // Titled once: a language file's text for the box stays.
    auto* box = new QGroupBox(tr(form().controls.at(name).label.c_str()), this);
    box->setObjectName(qtext(name.text));
    bindPart(name, box);
    boxes.emplace_back(box, name);
    return box;
}

void EmailWindow::showStates()
{
    // Qt disables the widgets inside a disabled group box along with it.
    for (const auto& [box, name] : boxes)
        box->setEnabled(form().controls.at(name).enabled);
    RecordDialogWindow::showStates();
}
