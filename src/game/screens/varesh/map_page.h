// One page of the campaign's map: stage buttons on a tall picture, and a marker on the next stage to play.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/ui/builders.h"

class VareshMapPage final : public ScrollView {
public:
    struct Extent {
        int firstStage;
        int lastStage;
        /// What the names of its boss buttons start with.
        const char* bossButton;
    };
    static constexpr std::array<Extent, 5> kPages{{{1, 240, "map_boss"},
                                                   {241, 320, "map_2_boss"},
                                                   {321, 400, "map_3_boss"},
                                                   {401, 420, "map_4_boss"},
                                                   {421, 440, "map_5_boss"}}};

    VareshMapPage(const Extent& extent, Size size, const std::function<void(int stage)>& onStageTapped);

    /// Brings the buttons up to date. If the next stage to play lies here, it marks it, glides to it and returns true.
    bool showProgress(int cleared);

    /// Loads the tiles that are in view and lets go of the others: together they would take some 60 MB.
    void draw() override;
    void releaseTiles();

private:
    struct Stage {
        C_Button* button;
        Sprite* flag;
    };

    void addStage(int stage, const std::function<void(int)>& onTapped);
    void showStage(int stage, int cleared);
    std::string buttonPicture(int stage, bool cleared) const;
    void mark(Vec2 position);
    void glideTo(float y);
    void loadTile(std::size_t index, bool wanted);
    Stage& stageAt(int stage) { return stages_[static_cast<std::size_t>(stage - extent_.firstStage)]; }

    Extent extent_;
    /// From the bottom up; null while out of view.
    std::vector<Sprite*> tiles_;
    std::vector<Stage> stages_;
    Node* marker_ = nullptr;
    Node* mark_ = nullptr;
};
