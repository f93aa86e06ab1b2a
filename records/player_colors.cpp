#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/pairingview.h"
#include "records/player.h"

void Player::adjustColorBalances(int)
{
}
void Player::adjustColorCounts(int, int)
{
}
int Player::wantColor(const PairingView*) const
{
    return 0;
}
int Player::dueColor(const PairingView*) const
{
    return 0;
}
bool Player::canWhite() const
{
    return true;
}
bool Player::canBlack() const
{
    return true;
}
bool Player::canColorBreak() const
{
    return false;
}
bool Player::isUpFloat() const
{
    return false;
}
bool Player::isDownFloat() const
{
    return false;
}
int Player::floats() const
{
    return upfloats - downfloats;
}
std::string Player::pairstat(const PairingView*) const
{
    return {};
}
std::string Player::floatInfo(int) const
{
    return {};
}
