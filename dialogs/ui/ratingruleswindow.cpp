/*
 * Builds the rating rules window and puts the group's label above the McMahon list.
 */
#include "dialogs/ui/ratingruleswindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

RatingRulesWindow::RatingRulesWindow(QWidget* parent)
    : ListWindowOf(parent)
{
    // Without this page the label is not made and checkBinding throws.
    QWidget* page = tabs()->findChild<QWidget*>(QString::fromLatin1(McMahonRules::page) + "Tab");
    auto* box = page ? qobject_cast<QVBoxLayout*>(page->layout()) : nullptr;
    if (box)
        box->insertWidget(0, makeLabel(RatingRulesForm::GroupLbl, QString()));
    checkBinding();
}
