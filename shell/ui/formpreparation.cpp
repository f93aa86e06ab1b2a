/*
 * Readies new windows, scales the row height and gives labels their tips.
 */
#include "shell/ui/formpreparation.h"

#include "foundation/settings.h"
#include "shell/startup.h"
#include "shell/ui/splashwindow.h"
#include "texts/ui/windowtexttargets.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

void prepareForm(QWidget& window, SplashWindow* splash, WindowTextTargets* texts)
{
    if (splash)
        splash->setStatusLine(window.objectName());
    if (texts)
        texts->windowMade(window);
}

int uiRowHeight()
{
    // Before the settings exist the scale is 100 percent; 125 percent would give 30 pixels.
    const double percent = theSettings ? uiScalePercent(theSettings->scaleIndex) : 100;
    return int(std::lround(24 * percent / 100));
}

void addLabelHints(QWidget& root)
{
    QList<QLabel*> labels = root.findChildren<QLabel*>();
    // findChildren looks only below root.
    if (auto* self = qobject_cast<QLabel*>(&root))
        labels.prepend(self);
    // A bracketed tip from an earlier pass counts as the label's own, so passes can be repeated.
    for (QLabel* label : labels)
        if (label->toolTip().isEmpty())
            label->setToolTip("[" + label->text() + "]");
}

void addLabelHintsEverywhere()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        addLabelHints(*w);
}
