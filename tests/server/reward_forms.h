// The reward claims' fields as the game words them.
#pragma once

#include <fmt/format.h>

#include <string>

#include "online_settings.h"
#include "server/catalog.h"

inline const std::string kKey = std::string("&sceret_key=") + online_settings::kRewardKey;
inline const server::Catalog kCatalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);

/// How the game names a day of the check-in board: by the gift that the board shows for it.
inline std::string boardGift(int day) {
    const server::Gift& gift = kCatalog.boardGifts.at(day - 1);
    return fmt::format("&present_type={}&present_value={}", gift.type, gift.amount);
}

/// The claim of a day of the check-in board, as the game words it.
inline std::string boardDay(int day) {
    return boardGift(day) + fmt::format("&present_title=Day {}&present_desc_01=Gift %26 more", day);
}

inline const std::string kDailyTexts = "&present_title=T&present_desc_01=a&present_desc_02=b&present_desc_03=c";
inline const std::string kLevelTexts = "&present_title=Level milestone&present_desc_01=a&present_desc_02=b";
inline const std::string kThanksTexts = "&title=T&desc_01=a&desc_02=b&desc_03=c&desc_04=d&desc_05=e&desc_06=f";
