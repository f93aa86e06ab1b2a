/*
 * Adds the "Quick settings" menu and the read-only notice to a list window that its base class
 * sets up. A menu item passes its QuickSetting to the form through act, and showStates reads the
 * enabled and checked states back from the form, so the form decides what the menu shows.
 */
#include "dialogs/ui/accelerationwindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

AccelerationWindow::AccelerationWindow(QWidget* parent)
    : ListWindowOf(parent)
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName("AccelMainMenu");
    QMenu* menu = bar->addMenu(tr("Quick settings"));
    menu->setObjectName("mmAcceleration");
    for (const QuickSetting s : AccelerationForm::quickSettings) {
        if (s == QuickSetting::Close)
            menu->addSeparator();
        QAction* a = menu->addAction(tr(AccelerationForm::quickSettingCaption(s)));
        a->setObjectName(QString::fromLatin1(AccelerationForm::quickSettingName(s)));
        // Close is an action and not a setting, so it carries no check mark.
        a->setCheckable(s != QuickSetting::Close);
        // s is captured by value, as the loop variable is gone when the item is triggered.
        connect(a, &QAction::triggered, this, [this, s] { act([this, s] { form().handleQuickSetting(s); }); });
        actions[s] = a;
    }
    // The base's layout must be a QBoxLayout, since the cast does not test it. Index 0 puts the
    // notice above what the base has placed.
    auto* box = static_cast<QBoxLayout*>(layout());
    box->setMenuBar(bar);
    box->insertWidget(0, makeLabel(AccelerationForm::ReadOnlyLbl, QString()));
    // The tab sheets go by the names language files give them.
    for (const char* page : { "AccelRules", "AccelOptions" })
        if (QWidget* sheet = findChild<QWidget*>(QString::fromLatin1(page) + "Tab"))
            sheet->setObjectName(QString::fromLatin1(page));
    checkBinding();
}

void AccelerationWindow::showStates()
{
    ListWindowOf::showStates();
    for (const auto& [s, a] : actions) {
        a->setEnabled(form().quickSettingEnabled(s));
        // setChecked emits toggled but not triggered, so refreshing the marks does not run
        // handleQuickSetting again.
        a->setChecked(form().quickSettingChecked(s));
    }
}
