#pragma once

#include "foundation/colour.h"

#include <cstdint>
#include <string>
#include <vector>

// What a pairing session knows of one player; one per player of the group
// (and one for the bye dummy while it exists), owned by the session.
struct playinfo
{
    // avail codes
    static constexpr int available = 0;
    static constexpr int paired = 1; // paired by this run
    static constexpr int byeGiven = 2; // pairing-allocated bye given by this run
    static constexpr int absent = 3; // absent, in a fixed game, or out of a knock-out
    static constexpr int resumed = 4; // in a resumed adjourned game

    int gameCount = 0; // games counted as played
    int byecount = 0; // byes and unplayed points counted against a bye
    int avail = available;
    int availidx = 0; // running number among the available players in pairing-number order
    bool canBlack = false;
    bool canWhite = false;
    int wantColor = 0; // -4..4, positive wants white
    int dueColor = 0; // -1, 0, +1
    bool active = false; // has a game or a result-type absence in an earlier counted round
    int floatType = 0; // 0 none, 1 up-float, 2 down-float in this run
    int plScGrp = 0; // the player's score group
    double score = 0; // score and acceleration as saved at set-up
    double accel = 0;
    // One entry per earlier round: the colour he had, None for none.
    std::vector<Colour> colors;

    // The colour history as text: per round the upper-cased white or black
    // symbol of the interface texts, or the no-colour text.
    std::string colorHist() const;
};
