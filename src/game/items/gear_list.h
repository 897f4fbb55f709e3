// An owning list of items or stones. Removing one leaves a gap, so that the others keep their positions.
#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

template <class Record>
class GearList {
public:
    Record* add(std::unique_ptr<Record> record) { return entries_.emplace_back(std::move(record)).get(); }
    void clear() { entries_.clear(); }
    /// Deletes the record and leaves a gap.
    void erase(const Record* record) {
        for (auto& entry : entries_) {
            if (entry.get() == record) entry.reset();
        }
    }

    /// Gaps included.
    int size() const { return static_cast<int>(entries_.size()); }
    /// Null for a gap and outside the list.
    Record* at(int index) const { return index >= 0 && index < size() ? entries_[index].get() : nullptr; }
    /// A copy of the list with null for each gap.
    std::vector<Record*> entries() const {
        std::vector<Record*> copy;
        for (const auto& entry : entries_) copy.push_back(entry.get());
        return copy;
    }

    /// Calls `visit` with every record. It may erase that record.
    void forEach(auto visit) const {
        for (const auto& entry : entries_) {
            if (entry) visit(*entry);
        }
    }
    double sum(auto valueOf) const {
        double total = 0.0;
        forEach([&](const Record& record) { total += valueOf(record); });
        return total;
    }

    // Lookups: the first match, or null.
    Record* find(auto matches) const {
        for (const auto& entry : entries_) {
            if (entry && matches(*entry)) return entry.get();
        }
        return nullptr;
    }
    Record* first() const {
        return find([](const Record&) { return true; });
    }
    Record* held(const Record* wanted) const {
        return find([&](const Record& record) { return &record == wanted; });
    }
    Record* numbered(int uniqueNumber) const {
        return find([&](const Record& record) { return record.uniqueNumber() == uniqueNumber; });
    }
    Record* worn(int type) const {
        return find([&](const Record& record) { return record.isEquipment && record.eType == type; });
    }

    /// A stable insertion sort with the gaps last. It stays in range with comparisons that order only some pairs.
    void sort(bool (*goesBefore)(const Record*, const Record*)) {
        for (std::size_t next = 1; next < entries_.size(); ++next) {
            for (std::size_t at = next; at > 0 && entries_[at]; --at) {
                if (entries_[at - 1] && !goesBefore(entries_[at].get(), entries_[at - 1].get())) break;
                std::swap(entries_[at], entries_[at - 1]);
            }
        }
    }

private:
    std::vector<std::unique_ptr<Record>> entries_;
};

/// The orders in which items and stones can be listed. Each tells whether `a` goes before `b`.
template <class Record>
struct GearOrders {
    /// Worn first, then by type, the highest level and grade first.
    static bool CompareIsEquip(const Record* a, const Record* b) {
        return std::tie(b->isEquipment, a->eType, b->nLv, b->eGrade) <
               std::tie(a->isEquipment, b->eType, a->nLv, a->eGrade);
    }
    static bool CompareStar(const Record* a, const Record* b) { return a->nStar > b->nStar; }
    static bool CompareEquip(const Record* a, const Record* b) {
        return std::tie(a->eType, a->nLv) < std::tie(b->eType, b->nLv);
    }

    // These three order only spare gear that is otherwise alike.
    static bool CompareLevel(const Record* a, const Record* b) { return spareOfOneType(a, b) && a->nLv > b->nLv; }
    static bool CompareGrade(const Record* a, const Record* b) {
        return spareOfOneType(a, b) && a->nLv == b->nLv && a->eGrade > b->eGrade;
    }
    static bool CompareEnhance(const Record* a, const Record* b) {
        return spareOfOneType(a, b) && a->nLv == b->nLv && a->eGrade == b->eGrade && a->nEnhance > b->nEnhance;
    }

private:
    static bool spareOfOneType(const Record* a, const Record* b) {
        return !a->isEquipment && !b->isEquipment && a->eType == b->eType;
    }
};
