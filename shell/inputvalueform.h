#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

// What a question of the input window asks for.
enum class InputKind
{
    integer = 1, // number field, the answer read as a whole number
    text = 2,
    number = 3, // number field
    password = 4, // text shown as "*", at most passwordMaxLength characters
    fileName = 5, // text without the characters a file name cannot hold
};

struct InputQuestion
{
    std::string text;
    int width = 100; // of the answer field, in pixels
    InputKind kind = InputKind::text;
    // The limits of a number field; a number outside them is refused and the
    // field keeps the focus.
    long double minValue = std::numeric_limits<long double>::lowest();
    long double maxValue = std::numeric_limits<long double>::max();
};

// The sizes the window measures, and where the layout puts its controls.
struct InputMetrics
{
    std::vector<int> labelWidths; // one per question
    std::vector<int> fieldWidths; // one per question
    int okWidth = 75;
    int cancelWidth = 75;
    int buttonHeight = 25;
};

struct InputLayout
{
    std::vector<int> labelTop;
    int labelLeft = 0;
    int fieldLeft = 0; // every field starts 4 pixels after the widest label
    int buttonTop = 0;
    int okLeft = 0;
    int cancelLeft = 0;
    int clientWidth = 0;
    int clientHeight = 0;
};

InputLayout layoutInput(const InputMetrics& m);

// The input window: asks up to five values at once and hands the typed texts
// back. The commands ask through the input form of their window
// (MainWindowHooks::inputForm); the window implementation overrides showModal. Without a window nothing is asked: the
// run answers false and the answers stay as they were.
class TInputValueForm
{
public:
    static constexpr int maxQuestions = 5;
    static constexpr int passwordMaxLength = 1023;

    TInputValueForm();
    virtual ~TInputValueForm();
    TInputValueForm(const TInputValueForm&) = delete;
    TInputValueForm& operator=(const TInputValueForm&) = delete;

    // Asks one to five questions, each field showing answers[i] first. Every
    // answer becomes the text of its field, whatever button closed the
    // window. True when it closed with OK.
    bool run(const std::vector<InputQuestion>& questions);

    // One question with the initial answer `answer`; afterwards `answer` is
    // the field's text, also after Cancel (the caller looks at the result).
    bool runString(const std::string& question, int width, std::string& answer);
    bool runPassWord(const std::string& question, int width, std::string& answer);
    bool runFilename(const std::string& question, int width, std::string& answer);
    // A number question; afterwards `answer` is the field's whole number, or
    // 0 when the text is not one.
    bool runInteger(const std::string& question, int width, int& answer);

    // Whether a key typed into a file-name field is kept.
    static bool fileNameKeyAllowed(char c);
    // The text as a whole number (an optional sign and digits, within int),
    // else 0.
    static int integerAnswer(const std::string& text);

    std::array<std::string, maxQuestions> answers;
    // The window's title for the next run (the program's name when empty);
    // every run leaves it empty again.
    std::string caption;
    InputKind mode = InputKind::text; // the kind of the first question

protected:
    // Shows the questions modally and leaves the fields' texts in answers;
    // true for OK. False when there is no window to show them in.
    virtual bool showModal(const std::vector<InputQuestion>& questions);

private:
    bool runText(const std::string& question, int width, InputKind kind, std::string& answer);
};
