#pragma once

#include "dialogs/ratedform.h"
#include "forms/ui/qtext.h"
#include "forms/ui/recorddialogwindow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <vector>

// What the participant and team-member windows share over their RatedForm:
// the General page's head (the number, something of the window's beside
// it, then the three name edits on one row), the name row arranged in the
// competition's name input order after every show with the initials' length
// and the picture drawn, and Initials or AltID taking the focus reported to
// the form (entered). Form::IdEdit is the ID edit the name row leads to.
template <class Form> class RatedWindow : public RecordWindow<Form>
{
public:
    using RecordWindow<Form>::RecordWindow;

    void showStates() override
    {
        RecordDialogWindow::showStates();
        if (auto* initials = qobject_cast<QLineEdit*>(this->control(RatedForm::Initials)))
            initials->setMaxLength(this->form().initialsMaxLength);
        this->arrangeNameRow(m_nameRow, this->form().nameLayout(), RatedForm::Id, Form::IdEdit);
        this->drawPicture(this->form().picture);
    }

protected:
    // The General page: the head (beside: a widget next to the number, or
    // null), then the controls `rest` in a form.
    // nameLabel: the object name of a "Name:" label in front of the names
    // (null: none).
    QWidget* makeGeneralPage(
        const std::vector<ControlName>& rest, QWidget* beside = nullptr, const char* nameLabel = nullptr)
    {
        auto* page = new QWidget(this);
        auto* box = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        top->addWidget(this->makePage({ RatedForm::Id }));
        if (beside)
            top->addWidget(beside);
        top->addStretch();
        box->addLayout(top);
        m_nameRow = this->makeNameRow();
        if (nameLabel) {
            auto* named = new QHBoxLayout;
            named->addWidget(this->makeHeader(nameLabel, RecordDialogWindow::tr("Name:")));
            named->addLayout(m_nameRow, 1);
            box->addLayout(named);
        } else
            box->addLayout(m_nameRow);
        box->addWidget(this->makePage(rest));
        box->addStretch();
        return page;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* w = qobject_cast<QWidget*>(watched);
            const std::string name = w ? stdtext(w->objectName()) : std::string();
            if (name == RatedForm::Initials || name == RatedForm::AltID)
                this->act([this, name] { this->form().entered(name); });
        }
        return RecordDialogWindow::eventFilter(watched, event);
    }

private:
    QBoxLayout* m_nameRow = nullptr;
};
