#pragma once

// What the user has chosen in the windows: the selected row of each list and
// the chosen item of each selector, as the windows show them (row and item
// numbers from 0, -1 for nothing chosen). The competition turns them into
// records through its selection accessors (Competition::activeGroup ...);
// nothing else in the core reads the windows.
//
// The shell keeps the selection of the competition on screen up to date as
// the user clicks; tests and scripts set the fields directly. A new
// competition has nothing selected. The numbers are not checked when they
// are set: a row outside the list it names simply selects nothing.
struct Selection
{
    // --- the main window
    int groupRow = -1; // GroupList: row of the group list (the groups in order)
    int groupItem = -1; // GroupSelect: item of the group selector
    int playerRow = -1; // PlayerList: row of the player list (the players of the selected group)
    int playerItem = -1; // PlayerSelect: item of the player selector, which lists the players by name
    int roundRow = -1; // RoundList: row of the round list
    int roundItem = -1; // RoundSelect: item of the round selector
    int gameRow = -1; // GameList: row of the game list of the selected round (as listed)
    int absenceRow = -1; // AbsenceList: row of the absence list of the selected round
    int rankLayoutItem = -1; // RankLayoutSelect: item of the rank layout list (the layouts in order)

    // --- the list dialogs (each row indexes the list the dialog edits)
    int mcMahonRow = -1; // McMahon rules of the selected group
    int playerProhibitedRow = -1; // prohibited player pairs of the selected group
    int extOpponentRow = -1;
    int periodRow = -1;
    int categoryRow = -1;
    int gameTypeRow = -1;
    int titleRow = -1;
    int kfactRow = -1;
    int accelerationRow = -1;
    int teamRow = -1;
    int venueRow = -1;
    int teamProhibitedRow = -1;
    int categoryProhibitedRow = -1;
    int countryProhibitedRow = -1;
};
