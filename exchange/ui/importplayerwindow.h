#pragma once

#include "exchange/importplayerform.h"
#include "forms/ui/recorddialogwindow.h"

class ImportListModel;
class QItemSelection;
class QTableView;

// The player import dialog over its ImportPlayerForm: the menus "Import" and
// "Federation resources", the file, separator, format and filter controls,
// the search, the lines in a table whose header opens the column menu, and
// the buttons. Made once on first use; run(c, settings, mode) shows it
// modally in a mode and answers whether an import closed it (OK).
//
// The table reads the form's list on demand (ImportListModel); the lines
// selected in it are the form's selection at every step.
class ImportPlayerWindow : public RecordWindow<ImportPlayerForm>
{
    Q_OBJECT

public:
    explicit ImportPlayerWindow(QWidget* parent = nullptr);

    // The lines' table (object name "SelectList").
    QTableView* listView() const
    {
        return view;
    }
    // The column menu of 1-based column k, opened at the left edge of its
    // header; returns when it closed (a choice was applied).
    void showColumnMenu(int column);

    void showStates() override;

    // The column menu's items take a language's captions through the form,
    // which makes the menu anew at each opening and names the headers with
    // them.
    bool keepsText(const TextTargetRow& row) const override;
    void takeText(const TextTargetRow& row, const std::string& text) override;
    std::optional<std::string> keptText(const TextTargetRow& row) const override;

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeMenus();
    QWidget* makeControlsArea();
    void makeList();
    void selectionFromView();
    void selectionToView();

    QTableView* view = nullptr;
    ImportListModel* model = nullptr;
    int seenList = -1;
    int seenSelection = -1;
    bool syncing = false;
};
