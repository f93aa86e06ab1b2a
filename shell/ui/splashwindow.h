#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// The splash window: the program's name and version and a status line that
// shows how far start-up has come. It hides itself after 2.5 s, or at once
// on a click or a key.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows the window and starts its clock; nothing in console script mode
    // or when the settings switch the splash window off.
    void splash(bool scriptMode, bool showSplash);
    void unSplash();
    // Painted at once: start-up does not return to the event loop meanwhile.
    // Nothing after endProgress.
    void setStatusLine(const QString& text);
    // Start-up is over: the status line keeps what it shows, and windows
    // made later (the tips window at the first paint, the dialogs as they
    // first open) leave it alone.
    void endProgress();
    QString statusLine() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* programName;
    QLabel* status;
    QTimer clock;
    bool progressEnded = false;
};
