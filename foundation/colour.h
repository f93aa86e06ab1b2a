#pragma once

#include <cstdint>

// A side of a game: the colour a player has had, wants or gets. The numbers
// are those the pairing tables keep and the files hold (an absence's member
// colour, the colour options) and never change; a stored number becomes a
// Colour where it is read. One byte, so that the pairing's tables of
// colours stay as small as their numbers were.
enum class Colour : uint8_t
{
    None = 0,
    White = 1,
    Black = 2,
};

// The other colour; None (and any value that is no colour) stays as it is.
constexpr Colour opposite(Colour c)
{
    return c == Colour::White ? Colour::Black : c == Colour::Black ? Colour::White : c;
}
