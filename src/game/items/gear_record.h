// Writes items and stones into the save document and reads them back. Both directions walk one list of fields.
#pragma once

#include <memory>
#include <string>

class C_ITEM;
class C_STONE;

/// Record numbers run from 1 to the inventory size. What has no number is never written.
inline constexpr int kNoRecord = 0;

std::string itemRecordKey(int recordNumber);
std::string stoneRecordKey(int recordNumber);

void writeRecord(const C_ITEM& item, bool flush);
void writeRecord(const C_STONE& stone, bool flush);

/// Null when there is no such record. A member that the record lacks reads as 0 or false.
std::unique_ptr<C_ITEM> readItemRecord(int recordNumber);
std::unique_ptr<C_STONE> readStoneRecord(int recordNumber);

bool recordExists(const std::string& key);

/// The `nth` record number up to `last` that `isFree`, counted from 1; kNoRecord when there are fewer.
int nthFreeRecord(int nth, int last, auto isFree) {
    for (int number = 1; number <= last; ++number) {
        if (isFree(number) && --nth == 0) return number;
    }
    return kNoRecord;
}
