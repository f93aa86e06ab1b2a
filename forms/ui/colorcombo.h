#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>
#include <vector>

// One entry of the colour picker: the colour and its name.
struct ColorSpec
{
    QColor color;
    QString name;
};

// The colour picker (the program's `TColorCombo`): a fixed list whose entries
// are drawn as swatches, with their names beside them when verbose.
class TColorCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TColorCombo(QWidget* parent = nullptr);

    // The entries: all of the list, or its first n (n within the list).
    void setColorList(const std::vector<ColorSpec>& list);
    void setColorList(const std::vector<ColorSpec>& list, int n);

    // The selected entry's colour, black when none is selected.
    QColor selection() const;
    // Selects the last entry of that colour; none when no entry has it.
    void setSelection(const QColor& c);

    bool verbose() const
    {
        return m_verbose;
    }

    // Draws one entry into r: the background as it stands, the swatch from
    // (left + 3, top + 3) to (left + 17, bottom - 3) framed in black, and
    // with `verbose` the name from 20 pixels in.
    static void drawItem(QPainter& p, const QRect& r, const ColorSpec& entry, bool verbose);

    const std::vector<ColorSpec>& colors() const
    {
        return m_cols;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_verbose = false;
    std::vector<ColorSpec> m_cols;
};
