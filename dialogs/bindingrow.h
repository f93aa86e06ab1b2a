#pragma once

#include "dialogs/dialogcontrols.h"
#include "foundation/memo.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class Competition;

// One binding row per control, in form order: the control's name and kind,
// its label, the record field it shows, its limits and decimals, where its
// items come from and the page it sits on. A form walks its rows to declare
// its controls, to fill them from a record and to store them back; its window
// walks the same rows to make the widgets and labels. Field and Items are the
// form's own: a member pointer into the record it edits, a list of item
// sources.
//
// A page entry (name "") opens a page (subPage "") or a sub-page; label is
// its caption.
template <class Field, class Items> struct BindingRow
{
    const char* page = ""; // the page's name, "" outside any page
    const char* subPage = ""; // the sub-page's name, "" for the page itself
    const char* name = ""; // the control's name; "" for a page entry
    const char* label = ""; // the label beside the control, the caption of a check box, button or page
    ControlKind kind = ControlKind::Label;
    Field field {};
    Items items {};
    const std::vector<std::string>* table = nullptr; // the fixed item texts, by field value
    int decimals = 0; // Number: the shown precision
    double low = 0; // number fields: the limits (low == high: none)
    double high = 0;
    // A number field's text that is no number stores this; none: the field
    // keeps its value.
    std::optional<double> fallback;

    bool isPageEntry() const
    {
        return *name == '\0';
    }
    ControlName control() const
    {
        return { name, kind };
    }
};

// The field of a record R that a dialog's control shows: a text (Edit), a
// whole number (WholeNumber: its text; Choice: the selected index), a flag
// (CheckBox), a real (Number; Date: a DateTime) or a note (RichEdit).
// monostate: the control's filling and storing are the form's own.
template <class R>
using RecordField = std::variant<std::monostate, std::string R::*, int R::*, bool R::*, double R::*, Memo R::*>;

// Where a dialog's choice gets its items beside a fixed table: a list of the
// competition (its periods, its ranking layouts ...); null: the table or none.
using CompetitionItems = std::vector<std::string> (*)(const Competition&);

template <class R> using RecordRow = BindingRow<RecordField<R>, CompetitionItems>;

// Row builders: the name constant brings the kind, so a row cannot bind a
// control as another kind than its header declares.
namespace rows {

// The upper limit of the whole-number fields the records keep in 16 bits.
inline constexpr double kWordMax = 32767;
// The limit of the score fields (minor and alternative scores).
inline constexpr double kScoreMax = 999999;

template <class R> RecordRow<R> field(const char* page, ControlName n, const char* label, RecordField<R> f)
{
    RecordRow<R> r;
    r.page = page;
    r.name = n.text;
    r.kind = n.kind;
    r.label = label;
    r.field = f;
    return r;
}

template <class R>
RecordRow<R> whole(const char* page, ControlName n, const char* label, int R::*f, double low, double high,
    std::optional<double> fallback = std::nullopt)
{
    RecordRow<R> r = field<R>(page, n, label, f);
    r.low = low;
    r.high = high;
    r.fallback = fallback;
    return r;
}

template <class R>
RecordRow<R> number(const char* page, ControlName n, const char* label, double R::*f, int decimals, double low,
    double high, std::optional<double> fallback = std::nullopt)
{
    RecordRow<R> r = field<R>(page, n, label, f);
    r.decimals = decimals;
    r.low = low;
    r.high = high;
    r.fallback = fallback;
    return r;
}

// A score: two decimals within +-limit; text that is no number stores 0.
template <class R>
RecordRow<R> score(const char* page, ControlName n, const char* label, double R::*f, double limit = kScoreMax)
{
    return number<R>(page, n, label, f, 2, -limit, limit, 0);
}

template <class R>
RecordRow<R> choice(
    const char* page, ControlName n, const char* label, int R::*f, const std::vector<std::string>& table)
{
    RecordRow<R> r = field<R>(page, n, label, f);
    r.table = &table;
    return r;
}

template <class R>
RecordRow<R> listed(const char* page, ControlName n, const char* label, int R::*f, CompetitionItems items)
{
    RecordRow<R> r = field<R>(page, n, label, f);
    r.items = items;
    return r;
}

// The names of a list of the competition's records (periods, layouts ...)
// as a choice's items.
template <class List> std::vector<std::string> itemNames(const List& list)
{
    std::vector<std::string> names;
    for (const auto& item : list)
        names.push_back(item->name);
    return names;
}

} // namespace rows

// Whether a field can be shown by a control of kind k: a text by an edit, a
// whole number by a number field or as a choice's index, a flag by a check
// box, a real by a number field or a date, a note by a rich edit.
template <class R> bool fieldSuits(const RecordField<R>& f, ControlKind k)
{
    switch (f.index()) {
    case 1:
        return k == ControlKind::Edit;
    case 2:
        return k == ControlKind::WholeNumber || k == ControlKind::Choice;
    case 3:
        return k == ControlKind::CheckBox;
    case 4:
        return k == ControlKind::Number || k == ControlKind::Percentage || k == ControlKind::Date;
    case 5:
        return k == ControlKind::RichEdit;
    default:
        return true; // no field
    }
}
template <class Field> bool fieldSuits(const Field&, ControlKind)
{
    return true;
}

// Every row's control made in controls: its kind, label, limits and
// decimals; a button's or label's caption is its label. A row whose field
// its control cannot show throws std::logic_error.
template <class Field, class Items>
void declareRows(DialogControls& controls, const std::vector<BindingRow<Field, Items>>& rows)
{
    for (const auto& r : rows) {
        if (r.isPageEntry())
            continue;
        if (!fieldSuits(r.field, r.kind))
            throw std::logic_error(std::string("control ") + r.name + " (" + controlKindName(r.kind)
                + ") cannot show the field it is bound to");
        ControlState& st = controls.add(r.control());
        st.label = r.label;
        if (r.kind == ControlKind::Button || r.kind == ControlKind::Label || r.kind == ControlKind::CheckBox)
            st.text = r.label;
        st.low = r.low;
        st.high = r.high;
        st.decimals = r.decimals;
    }
}

// The choices' items: the fixed table or the competition's list.
template <class R>
void fillRowItems(DialogControls& controls, const std::vector<RecordRow<R>>& rows, const Competition& c)
{
    for (const auto& r : rows) {
        if (r.table)
            controls[r.name].items = *r.table;
        else if (r.items)
            controls[r.name].items = r.items(c);
    }
}

// Every control bound to a field shows record's value.
template <class R> void loadRows(DialogControls& controls, const std::vector<RecordRow<R>>& rows, const R& record)
{
    for (const auto& r : rows) {
        if (r.isPageEntry())
            continue;
        ControlState& st = controls[r.name];
        if (const auto* f = std::get_if<std::string R::*>(&r.field))
            st.text = record.*(*f);
        else if (const auto* f = std::get_if<int R::*>(&r.field)) {
            if (r.kind == ControlKind::Choice)
                st.index = record.*(*f);
            else
                st.text = std::to_string(record.*(*f));
        } else if (const auto* f = std::get_if<bool R::*>(&r.field))
            st.checked = record.*(*f);
        else if (const auto* f = std::get_if<double R::*>(&r.field)) {
            if (r.kind == ControlKind::Date)
                st.date = record.*(*f);
            else
                st.text = DialogControls::numberText(record.*(*f));
        } else if (const auto* f = std::get_if<Memo R::*>(&r.field))
            st.items = (record.*(*f)).controlLines();
    }
}

namespace rowwalk {

// v written into field when it differs; true then.
template <class T> bool update(T& field, const T& v)
{
    if (field == v)
        return false;
    field = v;
    return true;
}

// The number a field's text stores: the text's number kept within the
// limits (low == high: none); a text that is no number gives the row's
// fallback, or none when the row has none.
template <class Row> std::optional<double> typedNumber(const DialogControls& controls, const Row& r)
{
    std::optional<double> v = controls.typedNumber(r.name);
    if (!v)
        v = r.fallback;
    if (v && r.low < r.high)
        v = std::clamp(*v, r.low, r.high);
    return v;
}

} // namespace rowwalk

// Every control bound to a field stored into record where its value differs
// from the field's; true when any field was written.
template <class R> bool storeRows(const DialogControls& controls, const std::vector<RecordRow<R>>& rows, R& record)
{
    bool changed = false;
    for (const auto& r : rows) {
        if (r.isPageEntry())
            continue;
        const ControlState& st = controls.at(r.name);
        if (const auto* f = std::get_if<std::string R::*>(&r.field))
            changed |= rowwalk::update(record.*(*f), st.text);
        else if (const auto* f = std::get_if<int R::*>(&r.field)) {
            if (r.kind == ControlKind::Choice)
                changed |= rowwalk::update(record.*(*f), st.index);
            else if (const auto v = rowwalk::typedNumber(controls, r))
                changed |= rowwalk::update(record.*(*f), int(*v));
        } else if (const auto* f = std::get_if<bool R::*>(&r.field))
            changed |= rowwalk::update(record.*(*f), st.checked);
        else if (const auto* f = std::get_if<double R::*>(&r.field)) {
            if (r.kind == ControlKind::Date)
                changed |= rowwalk::update(record.*(*f), st.date);
            else if (const auto v = rowwalk::typedNumber(controls, r))
                changed |= rowwalk::update(record.*(*f), *v);
        } else if (const auto* f = std::get_if<Memo R::*>(&r.field)) {
            Memo& memo = record.*(*f);
            const std::vector<std::string> before = memo.Lines;
            memo.takeControlLines(st.items);
            changed |= memo.Lines != before;
        }
    }
    return changed;
}
