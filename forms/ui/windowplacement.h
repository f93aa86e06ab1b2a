#pragma once

class QWidget;

// Where the program's windows open and how wide they must be.

// Window w centred on the window it belongs to: its parent's window when
// that is shown, else `owner` when given and shown, else the application's
// active window (not w itself), else w's screen; kept inside that screen's available area. Its size stays as
// it is: the caller gave it its remembered or natural size before. Meant
// for the show event, before the window is mapped.
void placeWindow(QWidget& w, const QWidget* owner = nullptr);

// The width window w needs for its title bar to show its whole title: the
// title in the bold of w's font, at least 10 points as the title fonts of
// common desktops go, beside the room of the bar's icon, its buttons and the
// spaces between them.
int titleWidth(const QWidget& w);
