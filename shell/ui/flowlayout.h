#pragma once

#include <QLayout>
#include <QList>

// A row of widgets that goes on in a further row where the width runs out
// (the buttons above a tab page's list): its minimum width is that of its
// widest widget, so a narrow window keeps every button in sight. Items keep
// their size hints; the layout's spacing is the gap between them (-1: 6).
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int gap() const;
    // Places the items in `rect` (only measures when place is false);
    // answers the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items;
};
