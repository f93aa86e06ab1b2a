#pragma once

#include "exchange/ftpconnection.h"
#include "exchange/webtoolform.h"
#include "forms/ui/recorddialogwindow.h"

#include <functional>
#include <string>

class TransferLibs;
class WebProgress;

// The web site's dialog "Webtool" over its WebtoolForm: the pages of options
// and their sub-pages, "Generate" and "Close" below them. Made once on first
// use and shown modally by run(competition); hiding it in any way stores the
// options into the competition.
//
// "Generate" runs a WebSiteGenerator over the form's options: the target
// folder, the target rounds and the page count first, then the pages inside
// the progress window (runInProgress; without it the run shows no
// progress). The dialog is disabled while the run lasts.
class WebtoolWindow : public RecordWindow<WebtoolForm>
{
    Q_OBJECT

public:
    explicit WebtoolWindow(QWidget* parent = nullptr);

    // Runs job under the program's progress window with invoker disabled
    // while it runs; empty: the job runs with a progress that shows nothing.
    std::function<void(QWidget* invoker, const std::function<void(WebProgress&)>& job)> runInProgress;
    // The upload session's password question; empty: a missing password
    // cancels the session.
    PasswordPrompt passwordPrompt;
    // The transfer libraries' bindings; null: the session finds none.
    TransferLibs* libs = nullptr;
    // Where CSS, Script, Img and the viewers are installed; empty: the
    // program's folder.
    std::string programFolder;
    // The pause after a run in ms; -1: the generator's own.
    int pauseMs = -1;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool generate(Competition& c, const WebValues& values);
};
