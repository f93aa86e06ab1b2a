#pragma once

#include "dialogs/recorddialog.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTextEdit;
class TListViewEx;
class TNumEdit;

// The window of a record dialog: it makes the controls under the names its
// form object knows them by, shows the form's control states, writes the
// user's input back into them before every event of the form, and closes
// when the form has a modal result. Keys reach the form before the controls
// (Enter as OK, Escape as Cancel, a space opening a drop-down list, Ctrl+Enter
// typing a blank in a note).
class RecordDialogWindow : public QDialog
{
    Q_OBJECT

public:
    RecordDialogWindow(RecordDialogForm& form, const QString& caption, QWidget* parent = nullptr);
    ~RecordDialogWindow() override;

    // Shows the dialog modally (the form was filled by its init before);
    // answers the form's retIdx.
    int runModal();

    // The control of that name (null when there is none).
    QWidget* control(const std::string& name) const;
    // Runs a step of the form between writing the input back and showing the
    // states again; closes the window when the form has a modal result.
    void act(const std::function<void()>& step);
    // The form's states into the widgets and the focus onto focusName. A
    // window with more to show (tabs shown or hidden ...) adds it after the
    // base's part.
    virtual void showStates();
    void collectStates();

protected:
    RecordDialogForm& form;

    // Controls made under their form names; each is registered for showing,
    // collecting and the form's key rules.
    QLineEdit* makeEdit(const std::string& name);
    TNumEdit* makeNumber(const std::string& name, int decimals, double low, double high);
    QCheckBox* makeCheck(const std::string& name, const QString& caption);
    QComboBox* makeChoice(const std::string& name);
    QDateEdit* makeDate(const std::string& name);
    QTextEdit* makeRichEdit(const std::string& name);
    TListViewEx* makeList(const std::string& name);
    QPushButton* makeButton(const std::string& name, const QString& caption);
    QPushButton* makeButton(DialogButton b, const QString& caption);
    // A label that follows control `forControl` (enabled, visible).
    QLabel* makeLabel(const QString& text, const std::string& forControl);
    QLabel* makeLabel(const std::string& name, const QString& text);
    // The row of record buttons: OK, Cancel, Previous, Next, Add, Remove.
    QBoxLayout* recordButtons();

    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(const std::string& name, QWidget* w);
    void showState(const std::string& name, QWidget* w, const ControlState& st);
    void applyFocus();
    FocusKind focusKind(QWidget* w) const;

    std::map<std::string, QWidget*> widgets;
    std::map<std::string, QStandardItemModel*> models;
    std::vector<std::pair<QLabel*, std::string>> labels;
    bool showing = false; // states are being shown: the widgets' signals are ours
};
