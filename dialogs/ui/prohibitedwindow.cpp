/*
 * Builds the prohibited pairings window and checks its controls.
 */
#include "dialogs/ui/prohibitedwindow.h"

ProhibitedWindow::ProhibitedWindow(QWidget* parent)
    : ListWindowOf(parent)
{
    checkBinding();
}
