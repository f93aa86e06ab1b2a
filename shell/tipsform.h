#pragma once

#include <string>
#include <vector>

class Settings;

// The tips window "Did you know....", without the window: the tips of the
// tips file and the next one to show. The position in the list is the
// settings' tipindex, kept in the settings file, so that the next start goes
// on with the following tip.
class TipsForm
{
public:
    // Reads the tips file: every field (<...>) is one tip, up to the first
    // empty one. A missing file leaves the list empty. The encoding is
    // detected when the settings ask for it, else the language files' one.
    void loadTips(const std::string& filename, const Settings& settings);
    const std::vector<std::string>& tips() const
    {
        return list;
    }

    struct Tip
    {
        std::string text;
        std::string number; // "%d/%d" with the tip's number from 1 and the count; empty without tips
    };
    // The tip at tipindex (0 when it is past the end), which then moves on by
    // one; "No tips available" without tips.
    Tip nextTip(int& tipindex) const;

private:
    std::vector<std::string> list;
};
