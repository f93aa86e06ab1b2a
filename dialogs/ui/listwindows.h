#pragma once

#include "dialogs/listdialogs.h"
#include "dialogs/ui/recorddialogwindow.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <set>

// The two windows of a list that has its own (dialogs/listdialogs.h), made
// from its trait alone: the list window (the list under its tool bar, OK
// below) and the entry window (the entry's number, its rows on one page or
// as tabs, the record buttons).
template <class Trait> class ListWindow : public RecordWindow<ListDialogForm<Trait>>
{
public:
    explicit ListWindow(QWidget* parent = nullptr)
        : RecordWindow<ListDialogForm<Trait>>(RecordDialogWindow::tr(Trait::listCaption), parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(this->template makeListPage<Trait>(), 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(this->makeButton(DialogButton::Ok, RecordDialogWindow::tr("OK")));
        layout->addLayout(buttons);
        this->checkBinding();
    }
};

template <class Trait> class ListEntryWindow : public RecordWindow<ListEntryForm<Trait>>
{
public:
    explicit ListEntryWindow(QWidget* parent = nullptr)
        : RecordWindow<ListEntryForm<Trait>>(RecordDialogWindow::tr(Trait::entryCaption), parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(this->makePage({ ListEntryForm<Trait>::Id }));
        std::set<std::string> pages;
        for (const auto& r : Trait::rows())
            pages.insert(r.page);
        if (pages.size() == 1)
            layout->addWidget(this->makePage(Trait::rows(), pages.begin()->c_str()));
        else
            layout->addWidget(this->makeTabs(Trait::rows()));
        layout->addStretch(1);
        layout->addLayout(this->recordButtons());
        this->checkBinding();
    }
};
