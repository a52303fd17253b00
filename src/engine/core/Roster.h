#pragma once

#include <algorithm>
#include <vector>

namespace fairgrove {

/// An ordered list of pointers that may be changed while it is being walked. Systems keep their enabled
/// components in one: added in OnEnable, removed in OnDisable.
template <class T>
class Roster {
public:
    void Add(T* member) { members.push_back(member); }
    void Remove(T* member) {
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found == members.rend()) return;
        *found = nullptr;
        hasGaps = true;
    }

    /// Visits those that were members when the walk began and still are, in the order they were added.
    template <class Visit>
    void ForEach(Visit visit) {
        if (hasGaps && walks == 0) {
            std::erase(members, nullptr);
            hasGaps = false;
        }
        const Walk walk(walks);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(int& count) : count(++count) {}
        ~Walk() { --count; }
        int& count;
    };

    std::vector<T*> members;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace fairgrove
