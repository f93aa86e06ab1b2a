#pragma once

#include "dialogs/prohibitedform.h"
#include "forms/ui/listwindows.h"

// The window "Prohibited pairings": the four lists of pairs on their tabs, over the
// form that can open it on a game's pair (run(competition, game)).
class ProhibitedWindow : public ListWindowOf<ProhibitedForm, PlayerProhibitedList, TeamProhibitedList,
                             CategoryProhibitedList, CountryProhibitedList>
{
public:
    explicit ProhibitedWindow(QWidget* parent = nullptr);
};
