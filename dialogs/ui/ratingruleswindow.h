#pragma once

#include "dialogs/ratingrules.h"
#include "forms/ui/listwindows.h"

// The "Rating rules" window: the K-factor rules and the McMahon rules on
// their tab pages, the McMahon page headed by the selected group's name.
class RatingRulesWindow : public ListWindowOf<RatingRulesForm, KFactRules, McMahonRules>
{
public:
    explicit RatingRulesWindow(QWidget* parent = nullptr);
};
