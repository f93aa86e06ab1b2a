#pragma once

#include "forms/listdialogs.h"
#include "forms/ui/recorddialogwindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The two windows of a list that has its own (forms/listdialogs.h), made
// from its traits alone: the list window (the list under its tool bar, OK
// below unless the first list's tool bar holds it, and an OK opening each
// list's tool bar where the traits name one; several lists, or a list with
// options, as tab pages) and the entry
// window (the entry's number, its rows on one page or as tabs, the record
// buttons). A list window whose form adds rules of its own derives from
// ListWindowOf<ItsForm, Traits...> and adds its controls after the
// constructor made the pages, before checkBinding.
template <class Form, class... Traits> class ListWindowOf : public RecordWindow<Form>
{
public:
    using First = typename Form::First;

    explicit ListWindowOf(QWidget* parent = nullptr)
        : RecordWindow<Form>(RecordDialogWindow::tr(First::listCaption), parent)
    {
        if constexpr (requires { First::listLabels(); })
            this->nameLabels(First::listLabels());
        if constexpr (requires { First::listOkName; })
            this->nameButtons({ { DialogButton::Ok, First::listOkName } });
        auto* layout = new QVBoxLayout(this);
        if (sizeof...(Traits) == 1 && First::options().empty())
            layout->addWidget(this->template makeListPage<First>(), 1);
        else {
            // A page per list, then the options' pages.
            std::vector<DialogRow<Competition>> pages
                = { dialogrows::page<Competition>(Traits::page, Traits::pageCaption)... };
            pages.insert(pages.end(), First::options().begin(), First::options().end());
            typename RecordDialogWindow::PageMaker makers[]
                = { [this] { return this->template makeListPage<Traits>(); }... };
            const char* names[] = { Traits::page... };
            std::map<std::string, typename RecordDialogWindow::PageMaker> own;
            for (size_t i = 0; i < sizeof...(Traits); ++i)
                own[names[i]] = makers[i];
            layout->addWidget(this->makeTabs(pages, own), 1);
        }
        if constexpr (!Form::template toolBarOkIsWindowOk<First>()) {
            auto* buttons = new QHBoxLayout;
            buttons->addStretch(1);
            buttons->addWidget(this->makeButton(DialogButton::Ok, RecordDialogWindow::tr("OK")));
            layout->addLayout(buttons);
        }
        (placeToolBarOk<Traits>(), ...);
    }

private:
    // T's OK opens its tool bar, before its Add button.
    template <class T> void placeToolBarOk()
    {
        if constexpr (requires { T::toolBarOk; }) {
            QPushButton* ok = Form::template toolBarOkIsWindowOk<T>()
                ? this->makeButton(DialogButton::Ok, RecordDialogWindow::tr("OK"))
                : this->makeButton(T::toolBarOk, RecordDialogWindow::tr("OK"));
            const QWidget* add = this->control(T::tools.add.text);
            for (QBoxLayout* row : this->template findChildren<QBoxLayout*>())
                if (const int at = add ? row->indexOf(add) : -1; at >= 0) {
                    row->insertWidget(at, ok);
                    break;
                }
        }
    }
};

// The list window of its first trait's form (ListDialogForm<Traits...>, or
// the form a trait derives from it for fields of its own).
template <class... Traits>
class ListWindow : public ListWindowOf<typename std::tuple_element_t<0, std::tuple<Traits...>>::Form, Traits...>
{
public:
    explicit ListWindow(QWidget* parent = nullptr)
        : ListWindowOf<typename std::tuple_element_t<0, std::tuple<Traits...>>::Form, Traits...>(parent)
    {
        this->checkBinding();
    }
};

// An entry window whose form adds rules of its own derives from
// ListEntryWindowOf<ItsForm, Trait> and adds its controls before
// checkBinding.
template <class Form, class Trait> class ListEntryWindowOf : public RecordWindow<Form>
{
public:
    explicit ListEntryWindowOf(QWidget* parent = nullptr)
        : RecordWindow<Form>(RecordDialogWindow::tr(Trait::entryCaption), parent)
    {
        if constexpr (requires { Trait::entryLabels(); })
            this->nameLabels(Trait::entryLabels());
        auto* layout = new QVBoxLayout(this);
        if constexpr (requires { Trait::entryHeader; })
            layout->addWidget(
                this->makeHeader(Trait::entryHeader.name, RecordDialogWindow::tr(Trait::entryHeader.text)));
        layout->addWidget(this->makePage({ ListEntryForm<Trait>::Id }));
        std::set<std::string> pages;
        for (const auto& r : Trait::rows())
            pages.insert(r.page);
        if (pages.size() == 1)
            layout->addWidget(this->makePage(Trait::rows(), pages.begin()->c_str()));
        else
            layout->addWidget(this->makeTabs(Trait::rows()));
        if constexpr (ListEntryForm<Trait>::hasPicker)
            layout->addLayout(this->makePicker(this->form().picker));
        layout->addStretch(1);
        layout->addLayout(this->recordButtons());
    }
};

template <class Trait> class ListEntryWindow : public ListEntryWindowOf<ListEntryForm<Trait>, Trait>
{
public:
    explicit ListEntryWindow(QWidget* parent = nullptr)
        : ListEntryWindowOf<ListEntryForm<Trait>, Trait>(parent)
    {
        this->checkBinding();
    }
};

// The entry window of a list: ListEntryWindow<Trait>, or the window of its
// own that a list's header names by specialising this.
template <class Trait> struct EntryWindow
{
    using type = ListEntryWindow<Trait>;
};
