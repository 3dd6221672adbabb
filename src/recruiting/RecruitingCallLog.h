#pragma once
// The user's call to one prospect in one week, kept so that it can be repeated the next
// week with one tap (RecruitingManager::repeatCall).

#include <string>
#include <string_view>
#include <vector>

namespace gd {

class RecruitingCallLog {
public:
    // One topic of the call and the minutes spent on it.
    class CallAllocation {
    public:
        CallAllocation(int category, int time) : category(category), time(time) {}
        int category = 0; // topic 0..6
        int time = 0;     // minutes
    };

    // The topics pitched, in pitching order.
    std::vector<CallAllocation> allocation;
    int week = 0;
    std::string playerID;
    // Minutes of all allocations.
    int totalTime = 0;

    // Appends a topic and adds its minutes to totalTime.
    void addCall(int category, int time);
    // The allocations "topic_minutes" joined by "|".
    std::string outputAllocation() const;
    // The log line: "uid.week.totalTime.allocations".
    std::string output() const;
    // Reads a log line (totalTime as written, not recounted); false, with the entry
    // unchanged, for a line that does not have the four parts or a bad number.
    bool load(std::string_view line);
};

} // namespace gd
