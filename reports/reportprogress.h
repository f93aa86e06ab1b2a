#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a report shows while it is written, for the reports that can take
// seconds (a cross table or a colour chart of thousands of players): the
// writer gives the steps it works through (its rows) as it goes, as often as
// it likes. The display belongs to the front end (the progress window, a
// console line).
class ReportProgress
{
public:
    virtual ~ReportProgress() = default;
    // The work ahead: target steps, none done yet; caption names it.
    virtual void setTarget(const std::string& caption, int target) = 0;
    // Step pos of the target is done; msg is a line about it (may be empty).
    virtual void updateForm(const std::string& msg, int pos) = 0;
};

// A progress that shows nothing.
class SilentReportProgress : public ReportProgress
{
public:
    void setTarget(const std::string&, int) override
    {
    }
    void updateForm(const std::string&, int) override
    {
    }
};

// A display that appears only once the report has run for showAfterMs since
// this object was made, so that the many quick reports show nothing: until
// then the target is only kept and the steps are dropped. Then showTarget
// makes the display appear with the caption and the target, and from then
// on every new target goes to showTarget and every step to update (the
// display repaints as often as it sees fit).
class DelayedReportProgress : public ReportProgress
{
public:
    static constexpr int64_t showAfterMs = 1000;

    // clock: milliseconds from any fixed point, only differences count (the
    // steady clock when empty; a test passes its own).
    explicit DelayedReportProgress(std::function<int64_t()> clock = {});

    void setTarget(const std::string& caption, int target) final;
    void updateForm(const std::string& msg, int pos) final;
    // The display has appeared.
    bool shown() const
    {
        return m_shown;
    }

protected:
    virtual void showTarget(const std::string& caption, int target) = 0;
    virtual void update(const std::string& msg, int pos) = 0;

    // The clock's time now, in milliseconds.
    int64_t now() const;

private:
    std::function<int64_t()> m_clock;
    int64_t m_start = 0;
    bool m_shown = false;
    std::string m_caption;
    int m_target = 0;
};
