// A stage over a pack of the test's own making, at two pixels a point, with one real font.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "support/stage.h"
#include "support/temp_dir.h"

class ScratchPack : public testing::Test, public Stage {
protected:
    static constexpr const char* kFont = "fonts/NanumBarunGothicBold.ttf";
    static constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

    ScratchPack() {
        std::filesystem::create_directory_symlink(std::filesystem::absolute(ZARVOLUN_ASSETS_DIR "/fonts"),
                                                  folder / "fonts");
        write("pack.json", R"({"pixelsPerPoint": 2})");
        engine::files::setAssetRoot(folder.path().string());
    }

    void write(const std::string& name, const std::string& content) const {
        ASSERT_TRUE(engine::files::writeAtomically(folder / name, content));
    }
    /// Upright stripes of equal width, from the left.
    void writePicture(const std::string& name, int width, int height, const std::vector<engine::Color>& stripes) const {
        engine::Image image(width, height, engine::kWhite);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.at(x, y) = stripes[x * stripes.size() / width];
        }
        ASSERT_TRUE(image.save(folder / name));
    }

    static engine::DrawList painted() {
        engine::DrawList list;
        engine::director().paint(list);
        return list;
    }
    /// Moves a finger in a straight line, a step a frame, and leaves it down.
    static void dragTo(engine::Vec2 from, engine::Vec2 to, int frames) {
        input().touchBegan(from);
        for (int i = 1; i <= frames; ++i) {
            input().touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            step();
        }
    }

    TempDir folder;
};
