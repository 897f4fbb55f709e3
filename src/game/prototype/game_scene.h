// An older stage scene that stands beside the live battles: three waves of early monsters and a boss over a scrolling
// pixel-art landscape, four skill buttons whose casts a timing bar strengthens, a rescued princess at the clear and
// the gold of the stage paid out at a failure. No screen of the game opens it.
//
// It is laid out on the taller screen for which it was made, and shown scaled to the window.
#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "game/core/engine_names.h"

class C_UNIT;
class C_Button;

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class C_GAME_SCENE final : public Layer {
public:
    /// The screen on which every position of the scene is given.
    static constexpr Size kStageSize{640, 1136};
    static constexpr int kButtons = 4;

    static Scene* scene();
    static C_GAME_SCENE* create();

    bool init();
    void draw() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override {}
    void onTouchCancelled(const Touch&) override {}

    void gameStart();
    void update1(float dt);
    void deleteDeadUnit(float);
    void setBG();
    void setBgMove(Layer* layer, float speed);
    void setTopUI();
    void setHpMpBar();
    void setHero(int);
    void setInAnimation();
    void setOutAnimation();
    void menuCloseCallback(Node*);
    void btnModeChange();

    // The skill buttons and the timing bar
    void setBtn();
    void skillBtn(int button);
    void progressOver1(Node*) { progressOver(1); }
    void progressOver2(Node*) { progressOver(2); }
    void progressOver3(Node*) { progressOver(3); }
    void progressOver4(Node*) { progressOver(4); }
    void setBar();
    void setTimeBarMove();
    void setTimeBarMove1();
    void setTimeBarMove2();
    float checkTiming();
    void viewTimingPoint(float value);

    // Waves, clear and failure
    void setWave1(float);
    void setWave2(float);
    void setWave3(float);
    void setWaveBoss(float);
    void setWaveLabel(const std::string& text);
    void setWaveBossLabel(const std::string& text);
    void checkClear(float);
    void checkFailed(float);
    void setFailedPop();
    void setClearStory1();
    void setMon();
    void setBoss();

    // The reward of a cleared stage
    void getStageReward();
    void addGameReward();
    void setClearParticle();
    void setClearPop();

    void setOriginalColor(Node* sender);

    // For those who watch it
    int wave() const { return m_nWave; }
    bool isGameStarted() const { return m_bGameStart; }
    int btnType() const { return m_nBtnType; }
    int skillOnButton(int button) const { return m_nSkillBtn.at(button); }
    double timingPoint() const { return m_dTimingPoint; }
    bool isCooling(int button) const { return m_bCoolTime.at(button); }
    C_UNIT* hero() const { return m_pHero; }
    C_UNIT* rescued() const { return m_pRescued; }
    Layer* unitLayer() const { return m_pUnitLayer; }
    engine::Sprite* timingMarker() const { return m_pTimingMarker; }
    /// Where the screen's point lies on the scene's own.
    Vec2 onStage(Vec2 world) const;

private:
    enum class TearDown { SkillsFirst, UnitsFirst };

    void tearDown(TearDown order);
    void progressOver(int number);
    void coolDown(float dt);
    void refreshButtons();
    void driveWaves();
    void wrapBackground();
    void stopBackground();
    void spawnWave(int wave, int count, int typeCode, float spacing, float startX, float y, Size box, float speed);
    /// A title that slides in from the right, waits and slides out to the left.
    void slideThrough(Node* node, float y, float wait, bool fadesOutInPlace = false);
    Vec2 buttonSpot(int button) const;

    int m_nWave = 0;
    int m_nBtnType = 0;
    bool m_bGameStart = false;
    std::array<int, kButtons> m_nSkillBtn{};
    Size m_winSize;

    Node* m_pStage = nullptr;
    Layer* m_pFarLayer = nullptr;
    Layer* m_pObjectLayer = nullptr;
    Layer* m_pNearLayer = nullptr;
    Layer* m_pUnitLayer = nullptr;
    Layer* m_pEffectLayer = nullptr;
    Layer* m_pTileLayer = nullptr;
    Layer* m_pGameLayer = nullptr;
    Layer* m_pUILayer = nullptr;
    Layer* m_pDimLayer = nullptr;

    C_UNIT* m_pHero = nullptr;
    C_UNIT* m_pSecondHero = nullptr;
    C_UNIT* m_pRescued = nullptr;

    engine::Label* m_pGoldLabel = nullptr;
    engine::Label* m_pDiaLabel = nullptr;
    std::array<engine::Label*, 5> m_pGemLabel{};
    std::array<engine::Label*, 3> m_pKeyLabel{};
    engine::Label* m_pWaveLabel = nullptr;

    std::array<engine::Sprite*, kButtons> m_pSkillButton{};
    std::array<engine::Sprite*, kButtons> m_pSkillButtonDim{};
    std::array<engine::Label*, kButtons> m_pCoolTimeLabel{};

    engine::ProgressTimer* m_pHpBar = nullptr;
    engine::ProgressTimer* m_pMpBar = nullptr;
    engine::Label* m_pHpLabel = nullptr;
    engine::Label* m_pMpLabel = nullptr;

    engine::Sprite* m_pTimingMarker = nullptr;
    engine::Sprite* m_pTimingBar = nullptr;
    double m_dTimingPoint = 1;
    std::array<bool, kButtons> m_bCoolTime{};
    std::array<float, kButtons> m_fCoolTime{};
    float m_fPlayTime = 0;
};
