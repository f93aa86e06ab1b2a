/*
 * Shows a list of colours as swatches, both in the drop-down and in the closed box. The base combo
 * holds the names as items while m_cols holds the colours, and the two are matched by index, so
 * they must be filled together. The delegate paints popup rows and paintEvent the closed box, both
 * through drawItem.
 */
#include "forms/ui/colorcombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

class ColorItemDelegate : public QStyledItemDelegate
{
public:
    explicit ColorItemDelegate(TColorCombo* combo)
        : QStyledItemDelegate(combo)
        , m_combo(combo)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto& cols = m_combo->colors();
        if (index.row() < 0 || size_t(index.row()) >= cols.size())
            return;
        p->save();
        p->fillRect(
            option.rect, option.state & QStyle::State_Selected ? option.palette.highlight() : option.palette.base());
        p->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                        : option.palette.text().color());
        TColorCombo::drawItem(*p, option.rect, cols[size_t(index.row())], m_combo->verbose());
        p->restore();
    }

private:
    TColorCombo* m_combo;
};

} // namespace

TColorCombo::TColorCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    // Parented to the combo, the delegate is deleted with it, so its back pointer does not outlive
    // the combo's QObject part.
    setItemDelegate(new ColorItemDelegate(this));
}

void TColorCombo::setColorList(const std::vector<ColorSpec>& list)
{
    setColorList(list, int(list.size()));
}

void TColorCombo::setColorList(const std::vector<ColorSpec>& list, int n)
{
    clear();
    // Filled before the items: the first addItem may make row 0 current, and a slot calling
    // selection() then must find the new colours.
    m_cols.assign(list.begin(), list.begin() + n);
    for (const ColorSpec& c : m_cols)
        addItem(c.name);
}

QColor TColorCombo::selection() const
{
    const int i = currentIndex();
    return i >= 0 && size_t(i) < m_cols.size() ? m_cols[size_t(i)].color : QColor(Qt::black);
}

void TColorCombo::setSelection(const QColor& c)
{
    // Without a match this -1 stands, and selection() then gives black.
    setCurrentIndex(-1);
    // Counts down without wrapping: three entries are tried as 2, 1, 0, and an empty list not at
    // all.
    for (size_t i = m_cols.size(); i-- > 0;) {
        if (m_cols[i].color == c) {
            setCurrentIndex(int(i));
            return;
        }
    }
}

void TColorCombo::drawItem(QPainter& p, const QRect& r, const ColorSpec& entry, bool verbose)
{
    // Both corners are inside: a row 20 high from (0, 0) gives (3, 3) to (17, 16), 15 by 14
    // pixels.
    const QRect swatch(QPoint(r.left() + 3, r.top() + 3), QPoint(r.left() + 17, r.bottom() - 3));
    p.fillRect(swatch, entry.color);
    // The name needs the caller's pen, which the delegate sets to the highlighted text colour on a
    // selected row.
    const QPen pen = p.pen();
    p.setPen(Qt::black);
    p.drawRect(swatch);
    p.setPen(pen);
    if (verbose)
        p.drawText(r.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.name);
}

void TColorCombo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const int i = currentIndex();
    if (i >= 0 && size_t(i) < m_cols.size()) {
        const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        drawItem(p, r, m_cols[size_t(i)], m_verbose);
    }
}
