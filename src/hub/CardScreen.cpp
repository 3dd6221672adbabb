/*
 * Keeps the prompt name of each card kind in one function, so registration and the openers use the
 * same key. A screen registers the kinds it needs first; the openers then open their prompt by
 * that name.
 */
#include "hub/CardScreen.h"

#include <string_view>

namespace gd {
namespace {

std::string promptName(CardScreen::Card card)
{
    switch (card) {
    case CardScreen::Card::Game:
        return "GameInfo";
    case CardScreen::Card::Player:
        return "Info";
    case CardScreen::Card::Team:
        return "TeamInfo";
    case CardScreen::Card::Coach:
        return "CoachInfo";
    }
    // Reached only with a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new Card has no case.
    return "";
}

} // namespace

void CardScreen::registerCards(std::initializer_list<Card> cards)
{
    for (Card card : cards)
        addPrompt(promptName(card), {}, [this] { closePrompts(); });
}

void CardScreen::viewGameInfo(const std::string& matchupID)
{
    (void)matchupID;
    openPrompt(promptName(Card::Game), "");
}

void CardScreen::viewPlayerInfo(const std::string& playerID)
{
    (void)playerID;
    openPrompt(promptName(Card::Player), "");
}

void CardScreen::viewTeamInfo(const std::string& teamID)
{
    (void)teamID;
    openPrompt(promptName(Card::Team), "");
}

void CardScreen::viewCoachInfo(const std::string& coachID)
{
    (void)coachID;
    openPrompt(promptName(Card::Coach), "");
}

} // namespace gd
