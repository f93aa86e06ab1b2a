/*
 * Computes the layout of the question window and wraps its one-question runs. Texts travel through
 * the shared member answers: a wrapper puts the initial value in answers[0], run passes the
 * questions to the virtual showModal, and the wrapper reads answers[0] back. A direct caller of
 * run fills answers itself beforehand.
 */
#include "shell/inputvalueform.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>

namespace {

constexpr int inputLabelLeft = 4;
constexpr int inputLabelFirstTop = 16;
constexpr int inputLabelStep = 24;

} // namespace

InputLayout layoutInput(const InputMetrics& m)
{
    InputLayout l;
    const size_t n = m.labelWidths.size();
    l.labelLeft = inputLabelLeft;
    for (size_t i = 0; i < n; ++i)
        l.labelTop.push_back(inputLabelFirstTop + inputLabelStep * int(i));
    // max_element returns end() for an empty list, which must not be dereferenced, hence the zero.
    const int widestLabel = n ? *std::max_element(m.labelWidths.begin(), m.labelWidths.end()) : 0;
    const int widestField = m.fieldWidths.empty() ? 0 : *std::max_element(m.fieldWidths.begin(), m.fieldWidths.end());
    l.fieldLeft = l.labelLeft + widestLabel + 4;
    // The 8 covers the gap of 4 before the fields and a right margin of 4. With both buttons 75
    // wide, label 60 and field 100, the buttons win: max(180, 172) = 180, so Cancel lands at 95
    // and OK at 10.
    l.clientWidth = std::max(m.okWidth + m.cancelWidth + 30, l.labelLeft + widestLabel + widestField + 8);
    l.buttonTop = (n ? l.labelTop.back() : inputLabelFirstTop) + 32;
    l.cancelLeft = l.clientWidth - m.cancelWidth - 10;
    l.okLeft = l.cancelLeft - m.okWidth - 10;
    l.clientHeight = l.buttonTop + m.buttonHeight + 10;
    return l;
}

TInputValueForm::TInputValueForm() = default;

TInputValueForm::~TInputValueForm() = default;

bool TInputValueForm::showModal(const std::vector<InputQuestion>&)
{
    return false;
}

bool TInputValueForm::run(const std::vector<InputQuestion>& questions)
{
    // front() below needs at least one question, and answers has only maxQuestions slots.
    assert(!questions.empty() && questions.size() <= size_t(maxQuestions));
    mode = questions.front().kind;
    const bool ok = showModal(questions);
    caption.clear();
    return ok;
}

bool TInputValueForm::runText(const std::string& question, int width, InputKind kind, std::string& answer)
{
    answers[0] = answer;
    const bool ok = run({ InputQuestion { question, width, kind } });
    answer = answers[0];
    return ok;
}

bool TInputValueForm::runString(const std::string& question, int width, std::string& answer)
{
    return runText(question, width, InputKind::text, answer);
}

bool TInputValueForm::runPassWord(const std::string& question, int width, std::string& answer)
{
    return runText(question, width, InputKind::password, answer);
}

bool TInputValueForm::runFilename(const std::string& question, int width, std::string& answer)
{
    return runText(question, width, InputKind::fileName, answer);
}

bool TInputValueForm::runInteger(const std::string& question, int width, int& answer)
{
    answers[0] = std::to_string(answer);
    const bool ok = run({ InputQuestion { question, width, InputKind::integer } });
    answer = integerAnswer(answers[0]);
    return ok;
}

bool TInputValueForm::fileNameKeyAllowed(char c)
{
    static const char refused[] = "{}|\\:;<>*%'\"&#@";
    // strchr also matches the terminating NUL, so without the first test a zero character would be
    // refused.
    return c == 0 || std::strchr(refused, c) == nullptr;
}

int TInputValueForm::integerAnswer(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus and so
    // still gives 0.
    if (last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;
    int v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    // Requiring end == last turns "12a" into 0 instead of 12; ec catches values beyond int.
    return ec == std::errc() && end == last && first != last ? v : 0;
}
