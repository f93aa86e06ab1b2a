/*
 * Builds a dialog with a title, a read-only text box and an OK button, and fills the text each
 * time it is shown. The caller sets the caption and settings file name first; they are only
 * stored, and showEvent turns them into the window title and lines. Until a first show the text
 * box is empty.
 */
#include "shell/ui/aboutwindow.h"

#include "forms/ui/qtext.h"
#include "foundation/appinfo.h"
#include "shell/startup.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
    , programName(new QLabel(kProgramTitle, this))
    , textBox(new QPlainTextEdit(this))
{
    setObjectName("AboutForm");
    setWindowTitle(QString("About %1").arg(kProgramTitle));
    QFont big = programName->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    programName->setFont(big);
    programName->setAlignment(Qt::AlignCenter);
    textBox->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setObjectName("OKBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(programName);
    layout->addWidget(textBox);
    layout->addWidget(buttons);
    resize(420, 300);
}

void AboutWindow::setSources(const QString& mainCaption, const std::string& cfgfile)
{
    caption = mainCaption;
    settingsFile = cfgfile;
}

QString AboutWindow::text() const
{
    return textBox->toPlainText();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    setWindowTitle(caption);
    // The lines below are appended, so without this a second opening would show the text twice.
    textBox->clear();
    // aboutText works on std::string, hence the conversion of the caption before the call and of
    // each line after it.
    for (const std::string& line : aboutText(stdtext(caption), settingsFile))
        textBox->appendPlainText(qtext(line));
    QDialog::showEvent(event);
}
