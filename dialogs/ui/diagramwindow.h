#pragma once

#include "dialogs/diagramform.h"
#include "forms/ui/recorddialogwindow.h"

#include <QImage>
#include <functional>
#include <memory>

class QPrinter;

// The progress chart (caption "Diagram", resizable): the eight player lists,
// each beside the colour of its line, the graph type, round and rank order,
// the grid's check box and the buttons beside the drawing box, which takes
// every size the window gives it. run(group, round, order) shows it modally.
//
// The chart has three surfaces, all drawn by the form's paint: the drawing
// box (repainted after every step of the form), a picture of the box's size
// put on the clipboard by Copy, and one printed page by Print, after the
// print dialog (a cancelled dialog prints nothing).
class DiagramWindow : public RecordWindow<DiagramForm>
{
    Q_OBJECT

public:
    explicit DiagramWindow(QWidget* parent = nullptr);
    ~DiagramWindow() override;

    // The print dialog: the printer chosen, null when it was cancelled.
    // Empty: Qt's print dialog on a printer of the window's own.
    std::function<QPrinter*()> printDialog;

    // The drawing box.
    QWidget* graph() const
    {
        return m_graph;
    }
    // The chart as Copy puts it on the clipboard.
    QImage picture() const;
    // The chart as Print prints it on printer: the pages printed (1; -1
    // when the printer could not be opened).
    int print(QPrinter& printer) const;

    void showStates() override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeSwatch(int list);
    QPrinter* ownPrintDialog();

    QWidget* m_graph = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};
