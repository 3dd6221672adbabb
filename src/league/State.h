#pragma once

#include "core/GameManager.h"
#include "core/Helper.h"
#include "platform/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace pf {
class Node;
}

namespace gd {

// One step of the state map: the neighbour's abbreviation and the cost of the step.
class StateNode {
public:
    // A step of distance 1.
    explicit StateNode(std::string state) : state(std::move(state)) {}
    // A step of the given distance.
    StateNode(std::string state, int distance) : state(std::move(state)), distance(distance) {}

    // The neighbour's abbreviation.
    std::string state;
    // The cost of the step, 1 or 2.
    int distance = 1;
};

// A US state (or D.C.): recruiting tier, neighbours and the cities players come from.
// Built by StateManager and read-only afterwards, so any thread may read it.
class State {
public:
    // The table row; the city list starts empty.
    State(std::string name, std::string abbreviation, int recruiting, pf::Handle<pf::Node> thumbnail,
          std::vector<StateNode> adjacentStates);

    // Full name, e.g. "New Mexico".
    std::string name;
    // Two-letter key used by teams' `location` and players' home state.
    std::string abbreviation;
    // Recruiting tier 1..5: how rich the state is in prospects.
    int recruiting = 1;
    // The state's badge in the scene (a node with an "Image" child, the state's outline),
    // which cards copy; empty when the layout supplied none.
    pf::Handle<pf::Node> thumbnail;
    // One-way steps to the neighbours, in table order (the map is directed).
    std::vector<StateNode> adjacentStates;
    // City names in asset order.
    std::vector<std::string> cities;

    // Appends a city.
    void addCity(std::string city);
    // One of the cities, each equally likely; "Nowhere" (and no draw) when it has none.
    std::string getRandomCity() const;
};

// The built-in 51-state map with the cities of the states asset. loadStates builds it once
// at start-up; after that it is read-only.
class StateManager : public Helper, public RegistryEntry {
public:
    void bind(GameManager& gm) override { gm.stateManager = this; }

    // The states' badges, each a node named by its abbreviation with an "Image" child.
    // Set by the scene before start; left empty, it is filled at start from the children
    // of this manager's hidden child "Thumbnails" (Initial.layout).
    std::vector<pf::Handle<pf::Node>> stateThumbnails;
    // stateThumbnails keyed by object name.
    tsl::ordered_map<std::string, pf::Handle<pf::Node>> thumbnails;
    // The table keyed by abbreviation, in table order.
    tsl::ordered_map<std::string, std::unique_ptr<State>> states;
    // The 51 abbreviations in table order.
    std::vector<std::string> statesList;
    // Tier 1..5 to its states' abbreviations in table order.
    tsl::ordered_map<int, std::vector<std::string>> statesByStars;
    // Set once the collections exist.
    bool initiated = false;

    // Rebuilds the table from scratch and reads the cities from the default states bytes.
    // False, with a log line, when those bytes are missing: the table is then built anyway
    // and every state is left without cities.
    bool loadStates();

    // The state of that abbreviation, or nullptr.
    const State* getState(std::string_view abbreviation) const;

    // A home state for a generated player: tier 5 at 40 %, 4 at 30 %, 3 at 15 %, 2 at 10 %,
    // 1 at 5 %, then a state of that tier. Needs the table.
    std::string getRandomState() const;

    // A city of the state, each equally likely; "Nowhere" for an unknown state or one with
    // no city.
    std::string getRandomCity(std::string_view state) const;

    // The length of a shortest path along the one-way steps; 0 for the same state. A goal
    // that is not in the table gives the greatest distance from `start` to any state.
    int getDistance(std::string_view start, std::string_view goal) const;

    // The recruiting grade of the distance: 100 same state, 95 one step, 85 two, 75 three,
    // 65 four to six, 55 farther.
    int proximity(std::string_view start, std::string_view goal) const;

    // How many roster players from the state make a recruiting pipeline: tier +
    // ceil(tier / 1.5), so 2, 4, 5, 7, 9 for tiers 1 to 5; 0 for an unknown state.
    int pipelineMin(std::string_view state) const;

protected:
    void start() override;

private:
    void initiate();
    void initStates();
    void addState(std::string name, std::string abbreviation, int recruiting,
                  std::vector<StateNode> adjacentStates);
    void loadCities(std::string_view bytes);
};

} // namespace gd
