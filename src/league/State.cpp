/*
 * Builds the table of US states with their tiers, neighbours and cities, and answers random draws,
 * distances and recruiting thresholds from it. Data flows one way: initiate sets up the containers
 * and indexes the badges by name, loadStates refills the table through initStates and addState,
 * then loadCities attaches city names to the rows by abbreviation. The collections states,
 * statesList and statesByStars are cleared and filled together so that they name the same states.
 * The const queries change none of them and give useful answers only after loadStates has run.
 */
#include "league/State.h"

#include "core/DefaultManager.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/Rand.h"
#include "core/Trim.h"
#include "platform/Log.h"
#include "platform/Node.h"

#include <algorithm>
#include <utility>

namespace gd {

namespace {

// Lets a row of initStates name just the neighbour for the usual cost of 1; the steps to and from
// Hawaii pass 2.
StateNode step(const char* state, int distance = 1)
{
    return StateNode(state, distance);
}

} // namespace

State::State(std::string name, std::string abbreviation, int recruiting,
             pf::Handle<pf::Node> thumbnail, std::vector<StateNode> adjacentStates)
    : name(std::move(name)), abbreviation(std::move(abbreviation)), recruiting(recruiting),
      thumbnail(std::move(thumbnail)), adjacentStates(std::move(adjacentStates))
{
}

void State::addCity(std::string city)
{
    cities.push_back(std::move(city));
}

std::string State::getRandomCity() const
{
    // The states asset is expected to name a city for every state; one that does not must
    // not stop a roster from being filled.
    if (cities.empty()) {
        return "Nowhere";
    }
    // The upper bound passed is the size itself, so the index stays inside the list only because
    // randInt leaves that bound out: 3 cities need 0, 1 or 2. A city listed twice is twice as
    // likely to be drawn.
    return cities[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(cities.size())))];
}

void StateManager::start()
{
    initiate();
}

// Runs its body a single time, whether start or loadStates asks first. The flag is set last and
// later calls return at once, so a badge added to stateThumbnails afterwards is not indexed.
void StateManager::initiate()
{
    if (initiated) {
        return;
    }
    init();
    states.clear();
    statesList.clear();
    statesByStars.clear();
    // Each tier gets its key up front, so getRandomState finds a list for it, even if an empty
    // one, and loadStates can empty the lists while the keys stay.
    for (int tier = 1; tier <= 5; ++tier) {
        statesByStars.insert({tier, {}});
    }
    thumbnails.clear();
    if (stateThumbnails.empty())
        if (const pf::Node* holder = node().child("Thumbnails"))
            for (int i = 0; i < holder->childCount(); ++i)
                stateThumbnails.emplace_back(holder->childAt(i));
    // An empty handle is skipped, as there is no node to take a name from. insert keeps an
    // existing key, so of two badges with the same name the first is used.
    for (const pf::Handle<pf::Node>& thumbnail : stateThumbnails) {
        if (const pf::Node* node = thumbnail.get()) {
            thumbnails.insert({node->name(), thumbnail});
        }
    }
    initiated = true;
}

// The order matters: initiate comes first because addState looks up badges in thumbnails, and the
// cities come last because they attach only to states already in the table. Clearing destroys the
// old State objects, so pointers from an earlier getState must not be used after this call.
bool StateManager::loadStates()
{
    initiate();
    states.clear();
    statesList.clear();
    // The map's iterators give only const access through the arrow, hence value() for the change.
    // Without this step a second load would append each abbreviation to its tier again.
    for (auto it = statesByStars.begin(); it != statesByStars.end(); ++it) {
        it.value().clear();
    }
    initStates();
    const DefaultManager* defaults = gameManager ? gameManager->defaultManager : nullptr;
    if (!defaults || !defaults->defaultStatesB) {
        pf::log("StateManager: the default states data is missing; no cities were read");
        return false;
    }
    loadCities(*defaults->defaultStatesB);
    return true;
}

// A step in one row does not imply the way back: SC lists GA but GA does not list SC, so SC to GA
// costs 1 while GA to SC goes through NC and costs 2. A new row needs a tier from 1 to 5 and an
// abbreviation that no other row uses.
void StateManager::initStates()
{
    addState("Washington", "WA", 2, {step("ID"), step("OR"), step("AK")});
    addState("Oregon", "OR", 2, {step("WA"), step("ID"), step("CA"), step("NV")});
    addState("California", "CA", 5, {step("OR"), step("NV"), step("AZ"), step("HI", 2)});
    addState("Idaho", "ID", 1,
             {step("WA"), step("MT"), step("WY"), step("UT"), step("NV"), step("OR")});
    addState("Nevada", "NV", 2, {step("OR"), step("ID"), step("UT"), step("AZ"), step("CA")});
    addState("Arizona", "AZ", 3, {step("CA"), step("NV"), step("UT"), step("CO"), step("NM")});
    addState("Utah", "UT", 2,
             {step("ID"), step("WY"), step("CO"), step("NM"), step("AZ"), step("NV")});
    addState("Wyoming", "WY", 1,
             {step("MT"), step("SD"), step("NE"), step("CO"), step("UT"), step("ID")});
    addState("Montana", "MT", 1, {step("ID"), step("WY"), step("SD"), step("ND")});
    addState("Colorado", "CO", 2,
             {step("WY"), step("NE"), step("KS"), step("OK"), step("NM"), step("AZ"), step("UT")});
    addState("New Mexico", "NM", 1, {step("AZ"), step("UT"), step("CO"), step("OK"), step("TX")});
    addState("Texas", "TX", 5, {step("NM"), step("OK"), step("AR"), step("LA")});
    addState("Oklahoma", "OK", 2, {step("KS"), step("MO"), step("AR"), step("TX")});
    addState("Kansas", "KS", 2, {step("NE"), step("MO"), step("OK"), step("CO")});
    addState("Nebraska", "NE", 1,
             {step("SD"), step("IA"), step("MO"), step("KS"), step("CO"), step("WY")});
    addState("South Dakota", "SD", 1,
             {step("ND"), step("MN"), step("IA"), step("NE"), step("WY"), step("MT")});
    addState("North Dakota", "ND", 1, {step("MN"), step("SD"), step("MT")});
    addState("Minnesota", "MN", 2, {step("WI"), step("IA"), step("SD"), step("ND")});
    addState("Iowa", "IA", 2,
             {step("MN"), step("WI"), step("IL"), step("MO"), step("NE"), step("SD")});
    addState("Missouri", "MO", 2,
             {step("IA"), step("IL"), step("KY"), step("TN"), step("AR"), step("OK"), step("KS"),
              step("NE")});
    addState("Arkansas", "AR", 2,
             {step("MO"), step("TN"), step("MS"), step("LA"), step("TX"), step("OK")});
    addState("Louisiana", "LA", 4, {step("AR"), step("MS"), step("TX")});
    addState("Mississippi", "MS", 3, {step("TN"), step("AL"), step("LA"), step("AR")});
    addState("Alabama", "AL", 4, {step("TN"), step("GA"), step("FL"), step("MS")});
    addState("Georgia", "GA", 5, {step("TN"), step("NC"), step("FL"), step("AL")});
    addState("Florida", "FL", 5, {step("GA"), step("AL")});
    addState("South Carolina", "SC", 3, {step("NC"), step("GA")});
    addState("North Carolina", "NC", 4, {step("VA"), step("SC"), step("GA"), step("TN")});
    addState("Tennessee", "TN", 3,
             {step("KY"), step("VA"), step("NC"), step("GA"), step("AL"), step("MS"), step("AR"),
              step("MO")});
    addState("Illinois", "IL", 3, {step("WI"), step("IN"), step("KY"), step("MO"), step("IA")});
    addState("Wisconsin", "WI", 2, {step("MI"), step("IL"), step("IA"), step("MN")});
    addState("Michigan", "MI", 3, {step("OH"), step("IN"), step("WI")});
    addState("Indiana", "IN", 3, {step("MI"), step("OH"), step("KY"), step("IL")});
    addState("Ohio", "OH", 4, {step("PA"), step("WV"), step("KY"), step("IN"), step("MI")});
    addState("Kentucky", "KY", 2,
             {step("OH"), step("WV"), step("VA"), step("TN"), step("MO"), step("IL"), step("IN")});
    addState("West Virginia", "WV", 4, {step("PA"), step("MD"), step("VA"), step("KY"), step("OH")});
    addState("Virginia", "VA", 4,
             {step("NC"), step("TN"), step("KY"), step("WV"), step("MD"), step("DC")});
    addState("Maryland", "MD", 3,
             {step("PA"), step("NJ"), step("VA"), step("WV"), step("DC"), step("DE")});
    addState("Delaware", "DE", 1, {step("MD"), step("NJ"), step("PA")});
    addState("New Jersey", "NJ", 3,
             {step("NY"), step("CT"), step("RI"), step("PA"), step("MD"), step("DC")});
    addState("Connecticut", "CT", 2, {step("RI"), step("MA"), step("NY"), step("NJ")});
    addState("Rhode Island", "RI", 1, {step("MA"), step("CT"), step("NJ"), step("NY")});
    addState("Massachusetts", "MA", 1,
             {step("VT"), step("NH"), step("RI"), step("CT"), step("NY"), step("ME")});
    addState("New Hampshire", "NH", 1, {step("ME"), step("VT"), step("MA"), step("NY")});
    addState("Vermont", "VT", 1, {step("NH"), step("MA"), step("NY"), step("ME")});
    addState("Maine", "ME", 1, {step("NH"), step("VT"), step("MA"), step("NY")});
    addState("New York", "NY", 2,
             {step("ME"), step("NH"), step("VT"), step("MA"), step("CT"), step("RI"), step("NJ"),
              step("PA")});
    addState("Pennsylvania", "PA", 3,
             {step("NY"), step("NJ"), step("MD"), step("DC"), step("WV"), step("OH")});
    addState("D.C.", "DC", 2, {step("VA"), step("MD"), step("NJ"), step("PA")});
    addState("Hawaii", "HI", 2, {step("AK", 2), step("CA", 2)});
    addState("Alaska", "AK", 1, {step("HI", 2), step("WA")});

    int noThumbnail = 0;
    // Going through statesList gives the tier lists table order. at would throw on a missing key,
    // but addState puts each abbreviation in both collections.
    for (const std::string& abbreviation : statesList) {
        const State& state = *states.at(abbreviation);
        statesByStars[state.recruiting].push_back(abbreviation);
        noThumbnail += state.thumbnail ? 0 : 1;
    }
    // One line for all the missing badges: a world without the map art misses every one.
    if (noThumbnail > 0) {
        pf::log("StateManager: " + formatInt(noThumbnail) + " of the " +
                formatInt(static_cast<int>(statesList.size())) + " states have no thumbnail");
    }
}

// The abbreviation is copied into the list and the State first and moved into the key last, since
// its value is not to be relied on after the move. insert ignores a key that is already present
// while statesList would still grow, hence the need for distinct abbreviations.
void StateManager::addState(std::string name, std::string abbreviation, int recruiting,
                            std::vector<StateNode> adjacentStates)
{
    pf::Handle<pf::Node> thumbnail;
    if (const auto found = thumbnails.find(abbreviation); found != thumbnails.end()) {
        thumbnail = found->second;
    }
    statesList.push_back(abbreviation);
    auto state = std::make_unique<State>(std::move(name), abbreviation, recruiting,
                                         std::move(thumbnail), std::move(adjacentStates));
    states.insert({std::move(abbreviation), std::move(state)});
}

// Reads a city and an abbreviation from each line and ignores whatever follows a second comma.
// Lines without a comma, with an empty city or with an abbreviation outside the table are skipped
// silently, so one bad line does not stop the rest.
void StateManager::loadCities(std::string_view bytes)
{
    for (const std::string& line : FileManager::loadTextAsset(bytes)) {
        const std::string_view text(line);
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            continue;
        }
        const std::string_view city = trim(text.substr(0, comma));
        const std::size_t next = text.find(',', comma + 1);
        // For "Boise,ID,x" comma is 5 and next is 8, so two characters are taken. Without a second
        // comma next is npos, the count becomes huge and substr cuts it at the end of the line.
        const std::string_view abbreviation = trim(text.substr(comma + 1, next - comma - 1));
        const auto found = states.find(std::string(abbreviation));
        if (found == states.end() || city.empty()) {
            continue;
        }
        found->second->addCity(std::string(city));
    }
}

// The table keeps ownership of the state, so the caller only borrows the pointer.
const State* StateManager::getState(std::string_view abbreviation) const
{
    const auto found = states.find(std::string(abbreviation));
    return found == states.end() ? nullptr : found->second.get();
}

// Draws the tier first and then a state within it, so a state's chance also depends on how many
// share its tier: four states share the 40 % of tier 5, which gives 10 % each. If the tier is
// empty, as before loadStates, the result is an empty string and the second draw is not made.
std::string StateManager::getRandomState() const
{
    const int r = Rand::rand(0, 100);
    // The thresholds are tested from the top: 60 and up gives tier 5, 30 to 59 tier 4, 15 to 29
    // tier 3, 5 to 14 tier 2 and the rest tier 1.
    const int tier = r >= 60 ? 5 : r >= 30 ? 4 : r >= 15 ? 3 : r >= 5 ? 2 : 1;
    const auto found = statesByStars.find(tier);
    if (found == statesByStars.end() || found->second.empty()) {
        return "";
    }
    const std::vector<std::string>& tierStates = found->second;
    return tierStates[static_cast<std::size_t>(
        Rand::randInt(0, static_cast<int>(tierStates.size())))];
}

std::string StateManager::getRandomCity(std::string_view state) const
{
    const State* found = getState(state);
    return found ? found->getRandomCity() : "Nowhere";
}

// Repeatedly takes the open state with the smallest known distance and improves its neighbours,
// until the goal is taken or nothing is open. From CA to TX the path takes CA at 0, AZ at 1, NM at
// 2 and TX at 3, so the result is 3. A start outside the table has no steps, so the search ends at
// 0.
int StateManager::getDistance(std::string_view start, std::string_view goal) const
{
    if (start == goal) {
        return 0;
    }
    // Dijkstra over the one-way steps. The open list keeps insertion order so that equal
    // distances are taken first come, first served.
    std::vector<std::string> open{std::string(start)};
    tsl::ordered_map<std::string, int> best{{std::string(start), 0}};
    int lastTaken = 0;
    while (!open.empty()) {
        std::size_t pick = 0;
        for (std::size_t k = 1; k < open.size(); ++k) {
            // Strictly less, so the earliest of equal entries is kept. at cannot fail, because a
            // state gets its best value before it enters the open list.
            if (best.at(open[k]) < best.at(open[pick])) {
                pick = k;
            }
        }
        // A copy, because the erase below shifts the strings in the list and a reference would
        // then name another state.
        const std::string current = open[pick];
        lastTaken = best.at(current);
        if (current == goal) {
            break;
        }
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
        const State* state = getState(current);
        if (!state) {
            continue;
        }
        for (const StateNode& next : state->adjacentStates) {
            const int cost = lastTaken + next.distance;
            const auto known = best.find(next.state);
            // A state that was already taken never passes this test: its value is at most
            // lastTaken, and steps cost at least 1, so cost is greater. It therefore never returns
            // to the open list.
            if (known != best.end() && cost >= known->second) {
                continue;
            }
            best[next.state] = cost;
            // A state that is still open has just had its value lowered in place; a second entry
            // would make the loop take it twice.
            if (std::find(open.begin(), open.end(), next.state) == open.end()) {
                open.push_back(next.state);
            }
        }
    }
    // Each state's best value is final once it is taken, so it equals the sum of the steps
    // along its parent chain.
    return lastTaken;
}

// The tests run from near to far and each relies on the earlier ones having returned, so the test
// against 6 means 4 to 6. CA to TX, at distance 3, gives 75.
int StateManager::proximity(std::string_view start, std::string_view goal) const
{
    const int distance = getDistance(start, goal);
    if (distance <= 0) {
        return 100;
    }
    if (distance == 1) {
        return 95;
    }
    if (distance == 2) {
        return 85;
    }
    if (distance == 3) {
        return 75;
    }
    if (distance <= 6) {
        return 65;
    }
    return 55;
}

int StateManager::pipelineMin(std::string_view state) const
{
    const State* found = getState(state);
    if (!found) {
        return 0;
    }
    // ceil(tier / 1.5) in whole numbers: ceil(2 * tier / 3).
    const int tier = found->recruiting;
    // Adding 2 before the whole-number division by 3 rounds up: tier 4 gives (8 + 2) / 3 = 3 and
    // so 7, where 8 / 3 would give 2 and so 6.
    return tier + (2 * tier + 2) / 3;
}

} // namespace gd
