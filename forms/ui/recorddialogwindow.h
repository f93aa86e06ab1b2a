#pragma once

#include "forms/recorddialog.h"
#include "forms/recordlist.h"
#include "texts/ui/windowstrings.h"

#include <QDialog>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CheckMenu;
class QAction;
class CheckPicker;
class PictureCopy;
struct ControlEvents;
struct NameInputLayout;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TListViewEx;
class TNumEdit;

// The window of a record dialog: it makes the controls under the names its
// form object declares them by (a name the form never declared, or a widget
// of another kind than declared, is refused with std::logic_error), shows
// the form's control states, writes the user's input back into them before
// every event of the form, and closes when the form has a modal result. Keys
// reach the form before the controls (Enter as OK, Escape as Cancel, a space
// opening a drop-down list, Ctrl+Enter typing a blank in a note).
//
// The window owns its form: made before any widget, dropped after every
// widget's connection to it was cut. A window of a form type derives from
// RecordWindow<Form>.
//
// A language file's text for a caption, list header or tip that the form's
// states carry (and the window puts on the widgets again at every showing)
// goes into the form (RecordDialogForm::keepText): a label control's text, a
// check box's caption, a list's column header, a label control's tip. Any
// other target (a button's caption, a tab, a menu item, a field's label)
// keeps the text its widget is given.
class RecordDialogWindow : public QDialog, public FormTexts
{
    Q_OBJECT

public:
    RecordDialogWindow(std::unique_ptr<RecordDialogForm> form, const QString& caption, QWidget* parent = nullptr);
    ~RecordDialogWindow() override;

    // Shows the dialog modally (the form was filled by its init before);
    // answers the form's retIdx.
    int runModal();

    // The control of that name (null when there is none).
    QWidget* control(const std::string& name) const;
    // The pop-up menu item of that name (null when there is none).
    QAction* menuItem(const std::string& name) const;
    // Runs a step of the form between writing the input back and showing the
    // states again; closes the window when the form has a modal result.
    void act(const std::function<void()>& step);
    // The form's states into the widgets and the focus onto focusName. A
    // window with more to show (tabs shown or hidden ...) adds it after the
    // base's part.
    virtual void showStates();
    void collectStates();

    // What is wrong with the binding of form and widgets: a declared
    // control that has no widget ("no widget for RoundName"), a label named
    // like another widget of the window ("label of Boards named BoardsLbl
    // like another widget"); empty when there is nothing.
    std::vector<std::string> bindingProblems() const;
    // Throws std::logic_error naming the problems when there are any; the
    // last step of building a window.
    void checkBinding() const;

    bool keepsText(const TextTargetRow& row) const override;
    void takeText(const TextTargetRow& row, const std::string& text) override;
    std::optional<std::string> keptText(const TextTargetRow& row) const override;

    // The tab pages made by makeTabs; null in a window without them.
    QTabWidget* tabs() const
    {
        return m_tabs;
    }

protected:
    RecordDialogForm& dialogForm() const
    {
        return *m_form;
    }

    // Controls made under their form names; each is registered for showing,
    // collecting and the form's key rules, and checked against the kind the
    // form declared.
    QLineEdit* makeEdit(ControlName name);
    // A number field with the limits and decimals the form declared.
    TNumEdit* makeNumber(ControlName name);
    QCheckBox* makeCheck(ControlName name, const QString& caption);
    QComboBox* makeChoice(ControlName name);
    QDateEdit* makeDate(ControlName name);
    QTextEdit* makeRichEdit(ControlName name);
    TListViewEx* makeList(ControlName name);
    // A key with its modifiers: the control's text is the shortcut code.
    QKeySequenceEdit* makeShortcutKey(ControlName name);
    QPushButton* makeButton(ControlName name, const QString& caption);
    QPushButton* makeButton(DialogButton b, const QString& caption);
    // The widget of the kind the form declared for name (a check box with
    // its declared caption).
    QWidget* makeControl(ControlName name);
    // A label that follows control `forControl` (enabled, visible); without
    // a text its caption is the label the form declared. It is named
    // labelObjectName(forControl) ("Boards" -> "BoardsLbl") unless nameLabels
    // names it otherwise.
    QLabel* makeLabel(const QString& text, ControlName forControl);
    QLabel* makeLabel(ControlName forControl);
    // The labels that makeLabel makes for controls and names otherwise than
    // "<control>Lbl", by control ("Rating" -> "RatingLabel"; "" leaves the
    // label unnamed, out of reach of a language file): texts of a language
    // file find the labels by their names, and a label's name must name no
    // other widget of the window (checkBinding). Given before the labels are
    // made.
    void nameLabels(std::map<std::string, std::string> names);
    // The object names of dialog buttons that a window names otherwise than
    // their controls ("OkBtn" -> "OKButton"): language files find them by
    // those names; the buttons stay the form's controls. Given before the
    // buttons are made.
    void nameButtons(std::map<DialogButton, std::string> names);
    // The object names of the group boxes of the pages, by their captions
    // ("Encoding of" -> "EncodingGroupBox"). Given before the pages are made.
    void nameGroups(std::map<std::string, std::string> names);
    // A label named `name` that heads the window, showing text.
    QLabel* makeHeader(const char* name, const QString& text);
    // The label the form declared for control name, translated.
    QString labelText(ControlName name) const;
    QLabel* makeLabel(ControlName name, const QString& text);
    // A part of the window (a tab's page) that stands for a Label control:
    // the derived window shows or hides it by that state.
    void bindPart(ControlName name, QWidget* part);
    // The controls of page `page` of rows made and laid out in a form:
    // label and control on a line (a check box on its own line; a check
    // box's and a button's label is their caption), a row
    // placed beside the one before it on that row's line after it, with its
    // own label in front of it; a Label control without a label that leads
    // a line stands where the line's label would; the lines of rows next to
    // each other with the same group sit in a box captioned with it. A page
    // of a single unlabelled control (a note) holds that control alone.
    // subPage: only the rows of that sub-page of the page (null: all of them).
    template <class Rows> QWidget* makePage(const Rows& rows, const char* page, const char* subPage = nullptr)
    {
        std::vector<std::vector<ControlName>> lines;
        std::vector<std::string> groups;
        for (const auto& r : rows)
            if (std::string(r.page) == page && !r.isPageEntry() && (!subPage || std::string(r.subPage) == subPage)) {
                if (!r.beside || lines.empty()) {
                    lines.emplace_back();
                    groups.emplace_back(r.group);
                }
                lines.back().push_back(r.control());
            }
        return makePageLines(lines, groups);
    }
    // Each control on a line of its own.
    QWidget* makePage(const std::vector<ControlName>& names);
    // groups: the group of each line ("" or missing: none).
    QWidget* makePageLines(
        const std::vector<std::vector<ControlName>>& lines, const std::vector<std::string>& groups = {});
    // The window's tab pages, in the order the rows first name them (a page
    // entry names a page that has no row): page P is captioned P (its page
    // entry's label where it has one), its widget is named "<P>Tab" and made
    // by own[P] where given, else by makePage, or, when its rows name
    // sub-pages, by a page control of them in the order the rows name them
    // (captioned by their page entries, named "<S>Tab"); a Label control "<P>Tab" the
    // form declares shows or hides it. While the states are shown the
    // form's currentTab is the page in front, when it is shown; a hidden
    // page gives way to the first shown one; a page the user brings to the
    // front goes to the form's tabShown.
    using PageMaker = std::function<QWidget*()>;
    template <class Rows> QTabWidget* makeTabs(const Rows& rows, const std::map<std::string, PageMaker>& own = {})
    {
        std::vector<std::pair<std::string, std::string>> pages; // name, caption
        for (const auto& r : rows) {
            auto it = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return p.first == r.page; });
            if (it == pages.end())
                it = pages.insert(pages.end(), { r.page, r.page });
            if (r.isPageEntry() && *r.label && !*r.subPage)
                it->second = r.label;
        }
        for (const auto& [name, caption] : pages) {
            const auto maker = own.find(name);
            QWidget* page = maker != own.end() ? maker->second() : makeSubPages(rows, name);
            addTabPage(page ? page : makePage(rows, name.c_str()), name, caption);
        }
        return m_tabs;
    }
    // The page control of page's sub-pages; null when its rows name none.
    template <class Rows> QWidget* makeSubPages(const Rows& rows, const std::string& page)
    {
        std::vector<std::pair<std::string, std::string>> subs; // name, caption
        for (const auto& r : rows) {
            if (r.page != page || !*r.subPage)
                continue;
            auto it = std::find_if(subs.begin(), subs.end(), [&](const auto& p) { return p.first == r.subPage; });
            if (it == subs.end())
                it = subs.insert(subs.end(), { r.subPage, r.subPage });
            if (r.isPageEntry() && *r.label)
                it->second = r.label;
        }
        if (subs.empty())
            return nullptr;
        std::vector<SubPage> made;
        for (const auto& [name, caption] : subs)
            made.push_back({ makePage(rows, page.c_str(), name.c_str()), name, caption });
        return subPageControl(page, made);
    }
    // A list of the family of forms/recordlist.h with its tool bar
    // above it: the buttons of the trait's toolBar in order, with their
    // captions and hints, then the list; the trait's pop-up commands, when
    // it has any, are the items of the list's context menu ("<list>Menu").
    template <class Trait> QWidget* makeListPage()
    {
        return makeListPage(Trait::tools.list, Trait::toolBar(), Trait::popup());
    }
    QWidget* makeListPage(
        ControlName list, const std::vector<ListToolButton>& bar, const std::vector<ListToolButton>& popup = {});
    // The three name edits (NameEdits) on one row, followed by the label of
    // the name input order's code (dialogs/ui/namerow.cpp).
    QBoxLayout* makeNameRow();
    // The row's edits in the order, widths and tab order of `layout`: three
    // keep their design widths, two share the width the hidden one leaves,
    // one fills the row; in the tab order they follow control `before` and
    // lead to control `after`.
    void arrangeNameRow(QBoxLayout* row, const NameInputLayout& layout, ControlName before, ControlName after);
    // The picture page of a form that keeps a PictureCopy: the panel beside
    // the buttons Load, Save, Drop and Refresh (dialogs/ui/picturepage.cpp).
    QWidget* makePicturePage();
    // The working copy drawn into the panel through the image codec, scaled
    // into the panel with its proportions kept; the panel's caption where
    // there is no picture or it cannot be decoded.
    void drawPicture(const PictureCopy& copy);
    // A picker's label, field and "..." button on one line
    // (forms/checkpicker.h); the button and a click on the field open its
    // menu, whose clicks toggle the picker's items as steps of the form.
    QBoxLayout* makePicker(CheckPicker& picker);
    // A pop-up menu named `name` on the widgets of the controls `on` (their
    // shown area, for a list its rows): its items are Button controls of
    // the form, shown enabled and visible as their states say, each click a
    // step of the form's clicked.
    QMenu* makePopupMenu(
        const std::string& name, const std::vector<ListToolButton>& items, const std::vector<ControlName>& on);
    // A row of tool buttons in order, with their captions and hints (a
    // hint shown as the button's tool tip), left-aligned; an entry whose
    // name is "" stands for a separator line.
    QBoxLayout* toolButtons(const std::vector<ListToolButton>& bar);
    // The row of record buttons: OK, Cancel, Previous, Next, Add, Remove.
    QBoxLayout* recordButtons();
    // OK and Cancel on a row of their own.
    QBoxLayout* okCancelButtons();

    void showEvent(QShowEvent* event) override;
    void reject() override;
    // The window at the size it opens at, after the states were shown on
    // every show: as large as its contents ask (its layout's size hint, and
    // wide enough for its title), or, when the user resized it since it last
    // opened, the size he gave it as far as the contents leave room; never
    // past the screen. The same contents open at the same size every time.
    void fitContents();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SubPage
    {
        QWidget* page;
        std::string name;
        std::string caption;
    };
    QWidget* subPageControl(const std::string& page, const std::vector<SubPage>& subs);
    // The states shown, and the window closed when the form has a modal
    // result: the end of every step.
    void settle();
    void addTabPage(QWidget* page, const std::string& name, const std::string& caption);
    void showTabs();
    // The widget of control name made as kind `made` (forms/ui/controlwidgets.h)
    // and bound; its changes reach the form's changed (a button's click its
    // clicked, a list's double click its listDoubleClicked) or events.
    QWidget* makeBound(ControlName name, ControlKind made, const QString& caption = {});
    QWidget* makeBound(ControlName name, ControlKind made, const QString& caption, const ControlEvents& events);
    void bind(ControlName name, ControlKind made, QWidget* w);
    void showState(QWidget* w, const ControlState& st);
    void applyFocus();
    FocusKind focusKind(QWidget* w) const;

    std::unique_ptr<RecordDialogForm> m_form;
    std::map<std::string, QWidget*> widgets;
    std::map<std::string, QWidget*> parts;
    // The items of the lists' pop-up menus, each a Button control: shown
    // enabled or not, a click is the form's clicked.
    std::map<std::string, QAction*> menuItems;
    // The fields of the pickers, each with its menu.
    std::map<QObject*, CheckMenu*> pickerMenus;
    std::vector<std::pair<QLabel*, std::string>> labels;
    std::map<std::string, std::string> labelNames; // by control
    std::map<DialogButton, std::string> buttonNames;
    std::map<std::string, std::string> groupNames; // by caption
    // The fields of the page lines of several controls, with their controls.
    std::vector<std::pair<QWidget*, std::vector<std::string>>> lineFields;
    QTabWidget* m_tabs = nullptr;
    // The size fitContents gave the window last; another size when it
    // opens again is the user's, which it keeps from then on.
    QSize fitted;
    QSize usersSize;
    bool showing = false; // states are being shown: the widgets' signals are ours
};

// The window of a form of type Form, which it makes before its widgets and
// exposes as form(); the window is named as the form says (Form::windowName).
template <class Form> class RecordWindow : public RecordDialogWindow
{
public:
    RecordWindow(const QString& caption, QWidget* parent)
        : RecordDialogWindow(std::make_unique<Form>(), caption, parent)
    {
        setObjectName(QString::fromLatin1(Form::windowName));
    }

    Form& form() const
    {
        return static_cast<Form&>(dialogForm());
    }

    // The form filled by its init(args), the dialog shown modally; true
    // when it closed with OK.
    template <class... Args> bool run(Args&&... args)
    {
        form().init(std::forward<Args>(args)...);
        runModal();
        return form().modalResult == ModalResult::Ok;
    }
};
