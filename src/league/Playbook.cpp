/*
 * Turns the constant playbook tables into two ordered maps and answers lookups by key. start()
 * empties the maps and refills them row by row through the create methods, so lookups find nothing
 * before it has run. Insertion follows the tables, which fixes the order in which the maps are
 * walked.
 */
#include "league/Playbook.h"

namespace gd {

OffensivePlaybook::OffensivePlaybook(std::string name_, int passPref_, int shortPref_, int medPref_,
                                     int longPref_, int hb_, int ol_, int te_, int wr_)
    : name(std::move(name_)), passPref(passPref_), shortPref(shortPref_), medPref(medPref_),
      longPref(longPref_), hb(hb_), ol(ol_), te(te_), wr(wr_)
{
}

DefensivePlaybook::DefensivePlaybook(std::string name_, int dl_, int lb_, int cb_, int s_)
    : name(std::move(name_)), dl(dl_), lb(lb_), cb(cb_), s(s_)
{
}

void PlaybookManager::start()
{
    Helper::start();
    offensive.clear();
    defensive.clear();
    initializePlaybooks();
}

void PlaybookManager::initializePlaybooks()
{
    for (const OffensiveRow& row : offensiveTable) {
        // The four player counts add up to ten, the implied quarterback being the eleventh: West
        // Coast - Run has 2 + 4 + 1 + 3.
        createOffensive(row.type, std::string(row.name), row.passPref, row.shortPref, row.medPref, row.longPref,
                        row.hb, row.ol, row.te, row.wr);
    }
    for (const DefensiveRow& row : defensiveTable) {
        createDefensive(row.type, std::string(row.name), row.dl, row.lb, row.cb, row.s);
    }
}

void PlaybookManager::createOffensive(Offensive type, std::string name, int passPref, int shortPassPref,
                                      int medPassPref, int longPassPref, int hb, int ol, int te, int wr)
{
    // try_emplace leaves an existing entry alone, so refilling replaces nothing unless the map was
    // cleared first, as start() does.
    offensive.try_emplace(type, std::move(name), passPref, shortPassPref, medPassPref, longPassPref, hb, ol, te,
                          wr);
}

void PlaybookManager::createDefensive(Defensive type, std::string name, int dl, int lb, int cb, int s)
{
    defensive.try_emplace(type, std::move(name), dl, lb, cb, s);
}

const OffensivePlaybook* PlaybookManager::getOffensive(Offensive type) const
{
    const auto it = offensive.find(type);
    // The pointer leads into the map itself and dangles once start() clears it.
    return it == offensive.end() ? nullptr : &it->second;
}

const DefensivePlaybook* PlaybookManager::getDefensive(Defensive type) const
{
    const auto it = defensive.find(type);
    return it == defensive.end() ? nullptr : &it->second;
}

} // namespace gd
