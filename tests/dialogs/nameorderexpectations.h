#pragma once

// What the name row of a participant or member dialog shows for each of the
// seven name input orders: the name edits left to right, the order label and
// the edit that takes the focus. Both dialogs lay their row out from the one
// name-order table; each checks its own binding against these cases.

#include "competition/competition.h"
#include "dialogs/nameinputorder.h"
#include "forms/dialogcontrols.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// For every order: sets it on comp, runs open (which loads a record into
// form) and checks the form's name layout and controls.
template <typename Form, typename Open> void expectNameRowForEachInputOrder(Competition& comp, Form& form, Open open)
{
    struct Case
    {
        int order;
        std::vector<std::string> shown; // left to right
        const char* label;
        const char* focus; // "" none: left where it is
    };
    const Case cases[] = {
        { 0, { "FirstName", "Prefix", "FamName" }, "(F,P,L)", "FirstName" },
        { 1, { "FamName", "FirstName", "Prefix" }, "(L,F,P)", "FamName" },
        { 2, { "Prefix", "FamName", "FirstName" }, "(P,L,F)", "Prefix" },
        { 3, { "FamName", "Prefix", "FirstName" }, "(L,P,F)", "FamName" },
        { 4, { "FirstName", "FamName" }, "(F,L)", "FirstName" },
        { 5, { "FamName", "FirstName" }, "(L,F)", "FamName" },
        { 6, { "FamName" }, "", "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.order);
        comp.nameInputOrder = k.order;
        form.focusName.clear();
        open();
        std::vector<std::string> shown;
        for (ControlName e : form.nameLayout().edits)
            shown.push_back(e.text);
        EXPECT_EQ(shown, k.shown);
        for (ControlName e : { NameEdits::FirstName, NameEdits::Prefix, NameEdits::FamName }) {
            const bool listed = std::find(k.shown.begin(), k.shown.end(), std::string(e.text)) != k.shown.end();
            EXPECT_EQ(form.controls.at(e).visible, listed) << e;
        }
        EXPECT_EQ(form.controls.text(NameEdits::NameFieldsLbl), k.label);
        EXPECT_EQ(form.controls.at(NameEdits::NameFieldsLbl).visible, *k.label != '\0');
        EXPECT_EQ(form.focusName, k.focus);
    }
}
