// The uploaded save, the code that stands for it, and moving an account to another device.

#include <optional>

#include "server/calendar.h"
#include "server/json_text.h"
#include "server/scripts.h"

namespace server {
namespace {

constexpr std::size_t kBackupCodeLength = 10;

std::string storeSave(Call& call, const Account& account) {
    const std::string& document = call.form.text("user_data");
    // The game reports a membership in no other way. The save is stored as it came, so it is read only to be judged
    // and for that one member, without building the whole of it where it is plain.
    std::optional<bool> isMember = plainMemberIsTrue(document, "is_membership");
    if (!isMember) {
        const Json::Value save = parseJson(document);
        if (!save.isObject()) throw MalformedRequest("user_data is not a save document");
        isMember = save["is_membership"] == true;
    }

    auto store = call.database.query(
        "INSERT INTO backup (account, folder, document) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (account) DO UPDATE SET document = ?3",
        account.id, std::to_string(calendar::dayNumber(call.playerTime)));
    // Bound where it lies, for the statement's run, rather than copied first: each use binds all three again.
    static_cast<SQLite::Statement&>(store).bindNoCopy(3, document);
    store.exec();
    call.database.change("UPDATE account SET is_member = ? WHERE id = ?", static_cast<int>(*isMember), account.id);
    return "user_data_save_complete";
}

std::string backupCode(Call& call, const Account& account) {
    {
        auto row = call.database.query("SELECT code FROM backup WHERE account = ?", account.id);
        if (!row.executeStep()) return "Error : Don't search file!!!";
        if (!row.isColumnNull(0)) return row.getColumn(0).getString();
    }
    std::string code = call.unusedCode(kBackupCodeLength, CodeMaker::kLegible, "SELECT 1 FROM backup WHERE code = ?");
    call.database.change("UPDATE backup SET code = ? WHERE account = ?", code, account.id);
    return code;
}

std::string restoreRecord(Call& call) {
    auto row = call.database.query(
        "SELECT folder, name, uuid, sanction FROM backup JOIN account ON account.id = backup.account "
        "WHERE code = upper(?)",
        call.form.text("backup_code"));
    if (!row.executeStep()) return "Your backdup_code is invalid.";
    // Its identifier would open no script on the new device.
    if (Sanction{row.getColumn(3).getInt()} == Sanction::Closed) return replies::kAccountClosed;

    Json::Value record;
    record["date"] = row.getColumn(0).getString();
    record["user_name"] = row.getColumn(1).getString();
    record["user_uuid"] = row.getColumn(2).getString();
    return toText(record);
}

std::string completeRestore(Call& call, const Account& account) {
    call.database.change("UPDATE backup SET code = NULL WHERE account = ?", account.id);
    return replaceUuid(call, account);
}

}  // namespace

void addBackupScripts(ScriptTable& scripts) {
    scripts.forPlayer("user_data_save.php", kInvalidNameOrUuid, storeSave, kLargestBody);
    scripts.forPlayer("get_data_bakup_code.php", kInvalidNameOrUuid, backupCode);
    scripts.forAnyone("user_data_backup_01.php", restoreRecord);
    scripts.forPlayer("user_uuid_reset.php", kInvalidNameOrUuid, completeRestore);
}

}  // namespace server
