#pragma once

#include "forms/dialogcontrols.h"
#include "foundation/datetime.h"

#include <QDate>
#include <QString>
#include <string>
#include <vector>

class QTextEdit;

// The note fields of the dialogs: plain text in lines (a memo's lines), word
// wrap on, the vertical scroll bar only when needed, and one shared editing
// menu (Undo, Copy, Cut, Paste, Delete, Select all, Word wrap).
void prepareRichEdit(QTextEdit& edit);
void setRichLines(QTextEdit& edit, const std::vector<std::string>& lines);
std::vector<std::string> richLines(const QTextEdit& edit);
// The stretches of styles bold or italic and the rest of the text plain, the
// text being lines as setRichLines shows them. An edit never given styles
// is left as it is.
void setRichStyles(QTextEdit& edit, const std::vector<std::string>& lines, const std::vector<TextStyle>& styles);

// Dates between the program and the date fields; 0 is no date.
QDate toQDate(DateTime d);
DateTime fromQDate(const QDate& d);
