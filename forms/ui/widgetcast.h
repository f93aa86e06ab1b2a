#pragma once

#include <QWidget>
#include <stdexcept>

// The widget of a control as the class it was made as: a window checks each
// control's kind against the widget it makes when it binds them, so a widget
// of another class is a fault of the program, never of the user's input.
template <class W> W& widgetAs(QWidget* w)
{
    auto* made = qobject_cast<W*>(w);
    if (!made)
        throw std::logic_error("control " + w->objectName().toStdString() + " is of another class");
    return *made;
}
