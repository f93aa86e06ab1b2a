#pragma once

class QWidget;
class SplashWindow;
class WindowTextTargets;

// What every window does when it is made, and the interface scale's share
// that is not the fonts'. The screen's density is Qt's own (every window is
// laid out in device-independent pixels); the user's scale step
// (Settings::scaleIndex) enlarges the application font once at start, and
// the layouts follow it.

// Called first when a window is made, the one place every window passes:
// the status line of the program's splash window (null: none) shows the
// window's name, so that it tells how far start-up has come, and the window
// shows the texts applied to it so far (texts: the program's window texts;
// null: none).
void prepareForm(QWidget& window, SplashWindow* splash, WindowTextTargets* texts = nullptr);

// The row height of grids and owner-drawn lists: 24 pixels at 100 percent,
// scaled by the settings' step and rounded.
int uiRowHeight();

// Every label in root (root included) without a tool tip gets its text in
// square brackets as one; a label with its own tip keeps it. At start for
// every window when the settings' allowLabelHints is set.
void addLabelHints(QWidget& root);
// addLabelHints on every top-level window of the program (at start, and
// when the preferences allow the label hints).
void addLabelHintsEverywhere();
