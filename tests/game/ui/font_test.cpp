// A Korean device writes large numbers with Korean units ("1.2억"), and names may be typed in Korean, so the one font
// of all languages must have those letters, and not draw the box of a missing one.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "game/player/families/language.h"

namespace {

TEST(LanguageFont, HasTheKoreanNumberUnits) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::string file = std::string(ZARVOLUN_ASSETS_DIR) + "/" + family::Language::getFontList();
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    EXPECT_TRUE(font) << file << ": " << TTF_GetError();
    if (font) {
        for (const char32_t unit : {U'만', U'억', U'조', U'경'}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, unit));
        EXPECT_FALSE(TTF_GlyphIsProvided32(font, U'\uE000')) << "a letter that no font has is told apart";
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
