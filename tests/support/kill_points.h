// The saves that a kill could leave while a test plays: the user file as each of its writes would leave it, the
// writes of one frame included, which the disk may never see apart but a kill between them would.
#pragma once

#include <json/reader.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/files/writes_in_turn.h"
#include "game/core/json_manager.h"

class KillPoints {
public:
    struct Left {
        Json::Value save;
        /// What the test asked to note beside the save as the write was asked for, such as what a server held.
        Json::Value beside;
    };

    /// From now until it goes; `beside` is asked at each write of the user file.
    explicit KillPoints(std::function<Json::Value()> beside = {}) {
        engine::files::watchWrites([this, beside = std::move(beside)](std::string_view path, std::string_view text) {
            if (!path.ends_with(std::string("/") + C_JSON_MGR::kUserFile)) return;
            Left left;
            Json::Reader().parse(std::string(text), left.save);
            if (beside) left.beside = beside();
            left_.push_back(std::move(left));
        });
    }
    ~KillPoints() { engine::files::watchWrites({}); }
    KillPoints(const KillPoints&) = delete;
    KillPoints& operator=(const KillPoints&) = delete;

    const std::vector<Left>& left() const { return left_; }

private:
    std::vector<Left> left_;
};
