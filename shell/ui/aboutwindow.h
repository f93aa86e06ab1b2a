#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;

// "About Ovrando": the program's name and version and the settings file in
// use (shell/startup.h's aboutText), filled each time it opens.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The main window's caption and the settings file the text names.
    void setSources(const QString& mainCaption, const std::string& cfgfile);
    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString caption;
    std::string settingsFile;
    QLabel* programName;
    QPlainTextEdit* textBox;
};
