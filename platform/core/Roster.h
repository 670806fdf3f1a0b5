#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Nesting.h"

namespace Platform {

/// A member's place in one `Roster`. The member keeps it.
class RosterSeat {
public:
    RosterSeat() = default;
    RosterSeat(const RosterSeat&) = delete;

    bool IsTaken() const { return _index != vacant; }

private:
    template <class>
    friend class Roster;

    static constexpr uint32_t vacant = UINT32_MAX;
    uint32_t _index = vacant;
};

/// Members in the order in which they joined. Joining and leaving cost the same at any size, also during a walk.
template <class T>
class Roster {
public:
    void Add(T& member, RosterSeat& seat) {
        if (seat.IsTaken()) {
            return;
        }
        if (_gaps > _entries.size() / 2) {
            CloseGaps();
        }
        seat._index = static_cast<uint32_t>(_entries.size());
        _entries.push_back({&member, &seat});
    }

    void Remove(RosterSeat& seat) {
        if (seat.IsTaken()) {
            _entries[seat._index].member = nullptr;
            seat._index = RosterSeat::vacant;
            ++_gaps;
        }
    }

    size_t Size() const { return _entries.size() - _gaps; }

    /// The member of longest standing; null when there is none.
    T* First() {
        CloseGaps();
        for (const Entry& entry : _entries) {
            if (entry.member) {
                return entry.member;
            }
        }
        return nullptr;
    }

    /// Visits those who were members when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        Nesting walk(_walks);
        for (size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* member = _entries[i].member) {
                visit(*member);
            }
        }
    }

private:
    struct Entry {
        T* member;
        RosterSeat* seat;
    };

    void CloseGaps() {
        if (_gaps == 0 || _walks > 0) {
            return;
        }
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (uint32_t i = 0; i < _entries.size(); ++i) {
            _entries[i].seat->_index = i;
        }
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace Platform
