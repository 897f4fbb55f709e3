// The battles' damage board writes its places as "%d위" in every language, so the one font of all languages must have
// that letter, and not draw the box of a missing one.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "game/player/families/language.h"

namespace {

TEST(LanguageFont, HasThePlaceSuffixOfTheDamageBoard) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::string file = std::string(ZARVOLUN_ASSETS_DIR) + "/" + family::Language::getFontList();
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    EXPECT_TRUE(font) << file << ": " << TTF_GetError();
    if (font) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'위'));
        EXPECT_FALSE(TTF_GlyphIsProvided32(font, U'\uE000')) << "a letter that no font has is told apart";
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
