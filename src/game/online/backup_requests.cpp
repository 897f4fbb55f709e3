// Uploading the save, and bringing it to another device: code, download, import, new identifier, restart.
#include <json/json.h>

#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "engine/host/log.h"
#include "engine/net/downloader.h"
#include "game/core/json_manager.h"
#include "game/core/one_line_json.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/online/replies.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_root.h"
#include "game/online/server_text.h"
#include "game/player/data_manager.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"

using namespace online;

namespace {

constexpr TextId kSaveUploaded{"main", 62};
constexpr TextId kWrongCode{"main", 189};
constexpr TextId kWrongOwner{"main", 190};
constexpr TextId kBackupUnreadable{"main", 191};
constexpr TextId kBackupMissing{"main", 192};

Exchange saveUpload(std::function<void(const std::string&)> onReply = {},
                    std::function<void(const HttpResponse&)> onFailure = {}) {
    // The file is read in its turn among the save's writes, after those asked before and before any other, and off
    // the main thread: straight into the body, which the request takes as it leaves after that turn.
    Form form = playerForm();
    form.text("user_data", "");
    auto read =
        files::inTurn([body = std::move(form).take(), file = files::writablePath() + C_JSON_MGR::kUserFile]() mutable {
            const std::size_t value = body.size();
            // A file that is not there goes as an empty value.
            if (files::readOnto(file, body)) escapeFormText(body, value);
            return std::move(body);
        });
    return {.script = "user_data_save.php?",
            .tag = "POST save",
            .onReply = std::move(onReply),
            .onFailure = std::move(onFailure),
            .completeBody = [read](std::string& sent) mutable { sent = read.take(); }};
}

/// The save goes up as its file holds it, once every change made before the upload was asked for has reached it: a
/// price and what it bought, or a battle's entry and its coins, are written at the end of their one write.
void afterItsWrite(std::function<void()> upload) {
    saveStore().afterOneWrite(std::move(upload));
}

/// The members of a restore record go into the name of a file that is written and deleted.
bool isSafeInPath(const JsonReader& member) {
    const std::string name = member.asString();
    return member.isString() && !name.empty() && name.find("..") == name.npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

void logProgress(std::int64_t received, std::int64_t expected) {
    if (expected > 0) engine::log(formatText("download progress %.0f%%", 100.0 * received / expected));
}

/// Whether the backup has replaced the save. One without an account would cut the player off from the server. Its
/// names come from the server as any other name does, and are kept as the name fields take them.
bool importBackup(const std::string& document) {
    const JsonReader backup = JsonReader::parse(document);
    if (!backup["user_name"].isString() || !backup["user_uuid"].isString()) return false;
    Json::Value save = backup.value();
    for (const char* name : {"user_name", "guild_name"}) {
        if (save.isMember(name)) save[name] = server_text::read(backup[name], server_text::kName);
    }
    const bool imported = saveStore().backupJson(oneLineJson(save));
    files::remove(files::writablePath() + C_JSON_MGR::kImportFile);
    return imported;
}

/// What the managers hold belongs to the save that has just been replaced.
void restartGame() {
    popups().deleteAll();
    itemManager().removeAll();
    stoneManager().removeAll();
    ui::replaceScene(SceneId::Start, {.seconds = 1.2f});
}

}  // namespace

void C_SERVER_DATA_MANAGER::onHttpPostUserDataAutoSave() {
    afterItsWrite([this] { send(saveUpload()); });
}

void C_SERVER_DATA_MANAGER::uploadSave(Layer* layer, std::function<void()> onKept) {
    afterItsWrite([this, layer = Weak(layer), onKept = std::move(onKept)] {
        sendAndWait(
            layer,
            saveUpload([this, onKept](const std::string& reply) { onHttpRequestUserDataSaveCompleted(reply, onKept); },
                       tellsFailure()));
    });
}

void C_SERVER_DATA_MANAGER::onHttpRequestUserDataSaveCompleted(const std::string& reply,
                                                               const std::function<void()>& onKept) {
    // Only the server's word that it has kept the save says so: a page in its place kept nothing.
    if (reply == "user_data_save_complete" && onKept) onKept();
    if (!m_pLayer) return;
    readToken(reply, hubLayer(),
              {{"user_data_save_complete", kSaveUploaded},
               {kInvalidName, kUnknownNameText},
               {kInvalidUuid, kUnknownUuidText}});
}

void C_SERVER_DATA_MANAGER::onPostGetBackupKey(Layer* layer) {
    sendFor(layer, {.script = "get_data_bakup_code.php?",
                    .body = playerForm(),
                    .tag = "onPostGetBackupKey",
                    .onReply = handler(&Self::onRequestGetBackupKey),
                    .onFailure = tellsFailure(layer)});
    if (layer) ui::openPopup(E_POPUPLIST::Loading, layer);
}

void C_SERVER_DATA_MANAGER::onRequestGetBackupKey(const std::string& reply) {
    if (!isOneWord(reply)) return tellUnreadable(reportingLayer());
    player().setBackupCode(reply);
}

void C_SERVER_DATA_MANAGER::onPostUserDataBackup(Layer* layer, const std::string& code) {
    sendAndWait(layer, {.script = "user_data_backup_01.php?",
                        .body = Form().text("backup_code", code),
                        .tag = "POST user data backup",
                        .onReply = handler(&Self::onRequestUserDataBackup),
                        .onFailure = tellsFailure(layer)});
}

void C_SERVER_DATA_MANAGER::onRequestUserDataBackup(const std::string& reply) {
    const bool refused = actOnToken(reply, reportingLayer(),
                                    {{"Your backdup_code is invalid.", kWrongCode},
                                     {kInvalidUuid, kWrongOwner},
                                     {"Error : Don't unzip", kBackupUnreadable},
                                     {"Error : Don't search file!!!", kBackupMissing}});
    if (refused) return;
    // The record names the archive to fetch.
    if (!generic_.read(
            reply,
            {{"date", Needed::Kind::Text}, {"user_name", Needed::Kind::Text}, {"user_uuid", Needed::Kind::Text}})) {
        return tellUnreadable(reportingLayer());
    }
    startDownload();
}

void C_SERVER_DATA_MANAGER::startDownload() {
    const JsonReader record = getJsonRoot();
    if (!isSafeInPath(record["date"]) || !isSafeInPath(record["user_name"]) || !isSafeInPath(record["user_uuid"])) {
        return toast(reportingLayer(), kBackupUnreadable);
    }
    const std::string uuid = record["user_uuid"].asString();
    const std::string archive = record["user_name"].asString() + '.' + uuid + ".zip";
    const std::string address = serverRoot() + qURLencode("file/" + record["date"].asString() + '/' + archive);
    const std::string path = files::writablePath() + archive;

    const auto onError = [this](const std::string& error) {
        engine::log("downloading error " + error);
        m_pDownloader.reset();
        toast(reportingLayer(), kBackupUnreadable);
    };
    m_pDownloader = std::make_unique<Downloader>(
        address, path, Downloader::Callbacks{logProgress, handler(&Self::onDownloaded, path, uuid + ".txt"), onError});
    engine::log("download started");
}

void C_SERVER_DATA_MANAGER::cancelDownload() {
    if (!isDownloading()) return;
    engine::log("canceling download...");
    m_pDownloader.reset();
    engine::log("download canceled");
}

void C_SERVER_DATA_MANAGER::onDownloaded(const std::string& archivePath, const std::string& member) {
    engine::log("downloaded success");
    m_pDownloader.reset();
    const std::optional<std::string> document = files::readZipMember(archivePath, member);
    files::remove(archivePath);
    if (!document || !importBackup(*document)) return toast(reportingLayer(), kBackupUnreadable);

    engine::log("data backup success");
    player().initUserName();
    player().initUUID();
    onPostUuidReset(nullptr);
}

void C_SERVER_DATA_MANAGER::onPostUuidReset(Layer* layer) {
    sendFor(layer, {.script = "user_uuid_reset.php?",
                    .body = playerForm(),
                    .tag = "onPostUuidReset",
                    .onReply = handler(&Self::onRequestUuidReset),
                    .onFailure = tellsFailure(layer ? layer : player().getMainLoadingSceneLayer())});
    if (layer) ui::openPopup(E_POPUPLIST::Loading, layer);
}

void C_SERVER_DATA_MANAGER::onRequestUuidReset(const std::string& reply) {
    if (actOnToken(reply, reportingLayer(), {{kInvalidName, kUnknownNameText}, {kInvalidUuid, kUnknownUuidText}}))
        return;
    if (!isOneWord(reply)) return tellUnreadable(reportingLayer());
    player().setUUID(reply);
    player().resetBackupCode();
    onHttpPostUserDataAutoSave();
    restartGame();
}
