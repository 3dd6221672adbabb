#pragma once
// A head coach's portrait on a card (the game card's two, the team card's, the coach
// card's): his face in his team's colours. A vacant post draws no face (the portrait's
// frame stays, its "Character" hides); a coach without a team wears the outfit colours the
// portrait's layout gave it, noted the first time, so no earlier team's colours stay on a
// reused card. Main thread.

#include <optional>
#include <string>
#include <utility>

namespace pf {
class Node;
}

namespace gd {

class Coach;
class GameManager;
class Team;

class CoachPortrait {
public:
    // Draws `coach` (nullptr: a vacant post) into `portrait` in `team`'s colours (nullptr:
    // the layout's).
    void draw(GameManager& gm, pf::Node& portrait, const Coach* coach, const Team* team);

private:
    // The layout's outfit colours, "#RRGGBBAA", primary then secondary.
    std::optional<std::pair<std::string, std::string>> layoutColors_;
};

} // namespace gd
