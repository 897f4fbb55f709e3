// An empty save directory and a new save store, for the length of a test.
#pragma once

#include <string>

#include "engine/files/file_system.h"
#include "game/core/json_manager.h"
#include "game/core/json_reader.h"
#include "support/temp_dir.h"

class SaveFolder {
public:
    SaveFolder() {
        engine::files::setWritablePath(saveDir.path().string());
        C_JSON_MGR::release();
    }
    ~SaveFolder() { C_JSON_MGR::release(); }

    /// The save as it stands on disk, which is what a restart or an upload would see.
    static JsonReader savedFile() { return JsonReader::parse(savedText()); }
    static std::string savedText(const std::string& name = C_JSON_MGR::kUserFile) {
        return saveStore().getUserData(name);
    }

    TempDir saveDir;
};
