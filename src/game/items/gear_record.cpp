#include "game/items/gear_record.h"

#include <json/value.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/host/log.h"
#include "game/core/json_manager.h"
#include "game/core/json_reader.h"
#include "game/items/item.h"
#include "game/items/stone.h"

namespace {

struct SlotKeys {
    std::string type, value, backup;
};

std::array<SlotKeys, kStatSlotCount> slotKeys(const std::string& column) {
    std::array<SlotKeys, kStatSlotCount> keys;
    for (std::size_t slot = 0; slot < kStatSlotCount; ++slot) {
        const std::string suffix = "_" + std::to_string(slot + 1);
        keys[slot] = {"n" + column + "Type" + suffix, "f" + column + "Value" + suffix,
                      "f" + column + "ValueBackup" + suffix};
    }
    return keys;
}

void visitSlots(auto& slots, const std::array<SlotKeys, kStatSlotCount>& keys, auto visit) {
    for (std::size_t slot = 0; slot < kStatSlotCount; ++slot) {
        visit(keys[slot].type.c_str(), slots[slot].type);
        visit(keys[slot].value.c_str(), slots[slot].value);
        visit(keys[slot].backup.c_str(), slots[slot].backup);
    }
}

/// Calls `visit(key, field)` for every saved field of an item or a stone.
template <class Record>
void visitFields(Record& record, auto visit) {
    if constexpr (std::is_same_v<std::remove_const_t<Record>, C_ITEM>) {
        visit("nUniqueNum", record.nUniqueNum);
        visit("nItemNum", record.nItemNum);
        visit("isCount", record.isCount);
        visit("nCount", record.nCount);
    } else {
        visit("nStoneUniqueNum", record.nStoneUniqueNum);
        visit("nStoneNum", record.nStoneNum);
        visit("isReset", record.isReset);
    }
    visit("isEquipment", record.isEquipment);
    visit("isNew", record.isNew);
    visit("isSelect", record.isSelect);
    visit("isEnhance", record.isEnhance);
    visit("isCompose", record.isCompose);
    visit("isDecompose", record.isDecompose);
    visit("isUpgrade", record.isUpgrade);
    visit("isSale", record.isSale);
    visit("eType", record.eType);
    visit("nNum", record.nNum);
    visit("nLv", record.nLv);
    visit("eGrade", record.eGrade);
    visit("nStar", record.nStar);
    visit("nEnhance", record.nEnhance);
    visit("fPrice", record.fPrice);
    visit("fRefineStoneValue", record.fRefineStoneValue);

    static const auto basicKeys = slotKeys("Basic");
    static const auto optionKeys = slotKeys("Option");
    visitSlots(record.basics, basicKeys, visit);
    visitSlots(record.options, optionKeys, visit);
}

bool isRecord(const Json::Value& member) {
    // One that has lost its own number could never be sold, so its place counts as free.
    return member.isObject() && (member["nItemNum"].isNumeric() || member["nStoneNum"].isNumeric());
}

void write(const auto& record, int recordNumber, const std::string& key, bool flush) {
    if (recordNumber <= kNoRecord) {
        engine::logError("no room to save " + key);
        return;
    }
    Json::Value object(Json::objectValue);
    visitFields(record, [&]<class Field>(const char* name, const Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            object[name] = static_cast<int>(field);
        } else {
            object[name] = field;
        }
    });
    saveStore().setArrayForKey(key, object, flush);
}

/// Null when the member is no record.
template <class Record>
std::unique_ptr<Record> parse(const Json::Value& member) {
    if (!isRecord(member)) return nullptr;
    const JsonReader object = JsonReader::borrow(member);
    auto record = Record::create();
    visitFields(*record, [&]<class Field>(const char* name, Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            field = object[name].asBool();
        } else if constexpr (std::is_same_v<Field, double>) {
            field = object[name].asReal();
        } else {
            field = static_cast<Field>(object[name].asInt());
        }
    });
    return record;
}

/// The records as they were last parsed, by record number. Every scene loads the whole inventory, while few records
/// change between two loads: one whose member has kept its revision is copied instead of parsed again.
template <class Record>
class ParsedRecords {
public:
    explicit ParsedRecords(std::string (*keyOf)(int)) : keyOf_(keyOf) {}

    std::unique_ptr<Record> read(int recordNumber) {
        Parsed& parsed = at(recordNumber);
        // A member that is there as it was parsed is looked up once, not three times: a battle's setting up reads
        // every place of the inventory.
        if (const std::uint64_t known = saveStore().revision(parsed.key); known == 0 || known != parsed.revision) {
            // Read, a member that was not there is made, under a revision of its own.
            const Json::Value& member = saveStore().record(parsed.key);
            const std::uint64_t revision = saveStore().revision(parsed.key);
            parsed = {std::move(parsed.key), revision, parse<Record>(member)};
        }
        return parsed.record ? std::make_unique<Record>(*parsed.record) : nullptr;
    }

private:
    struct Parsed {
        std::string key;
        std::uint64_t revision = 0;  // Of no member: the first read parses.
        std::unique_ptr<const Record> record;
    };

    Parsed& at(int recordNumber) {
        const auto index = static_cast<std::size_t>(recordNumber);
        for (std::size_t number = parsed_.size(); number <= index; ++number) {
            parsed_.push_back({keyOf_(static_cast<int>(number)), 0, nullptr});
        }
        return parsed_[index];
    }

    std::string (*keyOf_)(int);
    std::vector<Parsed> parsed_;
};

template <class Record>
std::unique_ptr<Record> read(int recordNumber, std::string (*keyOf)(int)) {
    static ParsedRecords<Record> records(keyOf);
    return records.read(recordNumber);
}

}  // namespace

std::string itemRecordKey(int recordNumber) {
    return "cha_01_item_" + std::to_string(recordNumber);
}

std::string stoneRecordKey(int recordNumber) {
    return "cha_01_stone_" + std::to_string(recordNumber);
}

void writeRecord(const C_ITEM& item, bool flush) {
    write(item, item.nItemNum, itemRecordKey(item.nItemNum), flush);
}

void writeRecord(const C_STONE& stone, bool flush) {
    write(stone, stone.nStoneNum, stoneRecordKey(stone.nStoneNum), flush);
}

std::unique_ptr<C_ITEM> readItemRecord(int recordNumber) {
    return read<C_ITEM>(recordNumber, itemRecordKey);
}

std::unique_ptr<C_STONE> readStoneRecord(int recordNumber) {
    return read<C_STONE>(recordNumber, stoneRecordKey);
}

bool recordExists(const std::string& key) {
    return isRecord(saveStore().peek(key));
}
