#include "recruiting/Recruit.h"

#include "core/GameInfo.h"
#include "core/Grade.h"
#include "core/Rand.h"
#include "league/Player.h"
#include "recruiting/RecruitingManager.h"
#include "recruiting/TeamRecruiting.h"

#include <algorithm>

namespace gd {

Recruit::Recruit()
{
    initialize();
}

Recruit::Recruit(const std::string& id)
{
    initialize();
    playerID = id;
}

void Recruit::initialize()
{
    commitWeek = -1;
    stars = 0;
    playerID.clear();
    committed.clear();
    skills.clear();
    interests.clear();
    recruitPoints.clear();
    scholarships.clear();
    visits.clear();
    top10.clear();
    top10Count_ = 0;
    leaderPoints_ = 0;
    top10Unique_ = false;
    top10Entries_ = 0;
    interests.reserve(topics.size());
    for (int topic = 0; topic < static_cast<int>(topics.size()); ++topic) {
        interests.emplace_back(topic, Rand::rand(0, 5));
    }
    // Every prospect cares a lot about at least one thing.
    interests[static_cast<std::size_t>(Rand::rand(0, 7))].setInterest(4);
}

void Recruit::setupSkills(const Player& player)
{
    skills.clear();
    // The skills in index order, as Player::getSkills() lists them, without building its map.
    std::array<RecruitSkill, Player::SKILL_COUNT> all;
    for (int index = 0; index < Player::SKILL_COUNT; ++index) {
        const int value = player.getSkill(index);
        RecruitSkill& hint = all[static_cast<std::size_t>(index)];
        hint.category = index;
        hint.actualScore = value;
        // The band is vague by one letter: a B may show as A-B or B-C.
        switch (Grade::getLetterGrade(value).front()) {
        case 'A':
            hint.range = 1;
            break;
        case 'B':
            hint.range = 1 + Rand::randInt(0, 2);
            break;
        case 'C':
            hint.range = 2 + Rand::randInt(0, 2);
            break;
        case 'D':
            hint.range = 3 + Rand::randInt(0, 2);
            break;
        default:
            hint.range = 4;
            break;
        }
    }
    std::sort(all.begin(), all.end(),
              [](const RecruitSkill& a, const RecruitSkill& b) { return a.actualScore > b.actualScore; });
    const std::size_t count = std::min<std::size_t>(3, all.size());
    skills.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
}

void Recruit::addRecruitPoints(const std::string& teamID, int points)
{
    auto found = recruitPoints.find(teamID);
    const bool isNew = found == recruitPoints.end();
    if (isNew) {
        RecruitPoints entry;
        entry.uid = teamID;
        found = recruitPoints.emplace(teamID, std::move(entry)).first;
    }
    found.value().increasePoints(points);
    if (!raiseInTop10(teamID, found->second.points, points, isNew)) {
        updateTop10();
    }
}

bool Recruit::raiseInTop10(const std::string& teamID, int points, int added, bool isNew)
{
    if (!top10Unique_ || added < 0 || recruitPoints.size() != top10Entries_ + (isNew ? 1 : 0)) {
        return false;
    }
    const std::size_t count = top10Size();
    const std::uint32_t key = uidKey(teamID);
    std::size_t at = count; // the team's place before, count when outside
    if (!isNew) {
        for (std::size_t k = 0; k < count; ++k) {
            if (top10Keys_[k] == key && sameUid(top10[k], teamID)) {
                at = k;
                break;
            }
        }
    }
    // Its new place: after every other entry with more points. A tie with one of them
    // leaves the order to the rebuild's sort.
    std::size_t place = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (k == at) {
            continue;
        }
        if (top10Points_[k] == points) {
            return false;
        }
        place += static_cast<std::size_t>(top10Points_[k] > points);
    }
    std::size_t from = at; // the place vacated, the end of a full ten for a newcomer
    if (at == count) {
        if (count < 10) {
            // Fewer than ten entries are all in top10: an entry outside it is a new one.
            top10.emplace_back();
            ++top10Count_;
        } else if (place == count) {
            // Still below the tenth: top10 stays as it is.
            top10Entries_ = recruitPoints.size();
            return true;
        } else {
            from = count - 1; // the tenth drops out
        }
    }
    for (std::size_t k = from; k > place; --k) {
        top10[k].swap(top10[k - 1]);
        top10Keys_[k] = top10Keys_[k - 1];
        top10Points_[k] = top10Points_[k - 1];
    }
    top10[place] = teamID;
    top10Keys_[place] = key;
    top10Points_[place] = points;
    leaderPoints_ = top10Points_[0];
    top10Entries_ = recruitPoints.size();
    return true;
}

void Recruit::removePoints(const std::string& teamID)
{
    recruitPoints.erase(teamID);
    updateTop10();
}

void Recruit::addCategory(const std::string& teamID, int category)
{
    auto found = recruitPoints.find(teamID);
    if (found == recruitPoints.end()) {
        RecruitPoints entry;
        entry.uid = teamID;
        found = recruitPoints.emplace(teamID, std::move(entry)).first;
    }
    found.value().addCategory(category);
}

void Recruit::updateTop10()
{
    const auto& entries = recruitPoints.values_container();
    // Rebuilt on every change of points (tens of thousands a week): one buffer per thread.
    thread_local std::vector<const RecruitPoints*> order;
    order.clear();
    for (const auto& entry : entries) {
        order.push_back(&entry.second);
    }
    const std::size_t count = std::min<std::size_t>(10, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                      [](const RecruitPoints* a, const RecruitPoints* b) { return a->points > b->points; });
    // One team's points change between rebuilds, so most places keep their team: only a
    // place whose team changed is copied and keyed again.
    top10.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& uid = order[k]->uid;
        if (k >= static_cast<std::size_t>(top10Count_) || !sameUid(top10[k], uid)) {
            top10[k] = uid;
            top10Keys_[k] = uidKey(uid);
        }
    }
    leaderPoints_ = count > 0 ? order.front()->points : 0;
    top10Count_ = static_cast<int>(count);
    top10Unique_ = true;
    for (std::size_t k = 0; k < count; ++k) {
        top10Points_[k] = order[k]->points;
        top10Unique_ = top10Unique_ && (k == 0 || top10Points_[k] < top10Points_[k - 1]);
    }
    for (std::size_t k = count; k < order.size() && top10Unique_; ++k) {
        top10Unique_ = order[k]->points < top10Points_[count - 1];
    }
    top10Entries_ = order.size();
}

int Recruit::getInterest(const std::string& teamID) const
{
    return getInterest(teamID, uidKey(teamID));
}

int Recruit::getInterest(const std::string& teamID, std::uint32_t key) const
{
    for (std::size_t k = 0; k < top10Size(); ++k) {
        if (top10Keys_[k] == key && sameUid(top10[k], teamID)) {
            return static_cast<int>(k) + 1;
        }
    }
    return -1;
}

int Recruit::pointsOf(const std::string& teamID) const
{
    const auto found = recruitPoints.find(teamID);
    return found == recruitPoints.end() ? 0 : found->second.points;
}

bool Recruit::offerScholarship(const std::string& teamID)
{
    if (!committed.empty() || scholarships.contains(teamID)) {
        return false;
    }
    scholarships.insert(teamID);
    return true;
}

bool Recruit::removeScholarship(const std::string& teamID)
{
    return scholarships.erase(teamID) > 0;
}

int Recruit::getVisitWeek(const std::string& teamID) const
{
    for (const auto& [week, visit] : visits) {
        if (sameUid(visit.uid, teamID)) {
            return week;
        }
    }
    return -1;
}

namespace {

// The first week a visit may still be booked for: the current one, or week 1 from the
// offseason through week 1.
int firstVisitWeek(const GameManager& gm)
{
    const int week = gm.gameInfo->week;
    return week < 2 ? 1 : week;
}

} // namespace

std::vector<int> Recruit::getOpenWeeks(const GameManager& gm) const
{
    std::vector<int> weeks;
    if (static_cast<int>(visits.size()) >= MAX_VISITS) {
        return weeks;
    }
    for (int week = firstVisitWeek(gm); week <= LAST_VISIT_WEEK; ++week) {
        if (!visits.contains(week)) {
            weeks.push_back(week);
        }
    }
    return weeks;
}

bool Recruit::scheduleVisit(const std::string& teamID, int week)
{
    if (static_cast<int>(visits.size()) >= MAX_VISITS || visits.contains(week) || getVisitWeek(teamID) != -1) {
        return false;
    }
    visits.emplace(week, Visit(teamID, week));
    return true;
}

bool Recruit::removeVisit(const GameManager& gm, const std::string& teamID)
{
    const int week = getVisitWeek(teamID);
    if (week == -1 || week < gm.gameInfo->week) {
        return false;
    }
    visits.erase(week);
    return true;
}

void Recruit::commit(GameManager& gm, const std::string& teamID)
{
    committed = teamID;
    commitWeek = gm.gameInfo->week;
    for (const auto& [uid, entry] : recruitPoints) {
        if (uid == teamID) {
            continue;
        }
        scholarships.erase(uid);
        const int week = getVisitWeek(uid);
        if (week != -1) {
            visits.erase(week);
        }
        if (TeamRecruiting* board = gm.recruitingManager->getRecruiting(uid)) {
            board->removeRecruit(gm, playerID);
        }
    }
}

} // namespace gd
