// Owns the stage: the design resolution, the stack of scenes and the passing of frames.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/layer.h"

namespace engine {

class Input;
class Scheduler;

/// Which side of the design resolution is shown whole; the other follows the screen.
enum class Fit { Width, Height };

/// A change of scene through a colour. Both scenes run meanwhile, and neither takes input.
struct Fade {
    float seconds = 0;
    Color color = kBlack;
};

class Director {
public:
    Director();
    ~Director();

    // Display.
    /// The screen's size in pixels, set by the host.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    void setDesignResolution(Size design, Fit fit);
    /// The visible area in points. It starts at (0, 0).
    Size getWinSize() const { return winSize_; }
    /// Screen pixels for each point: the resolution at which text is crisp.
    float screenScale() const;
    /// Recorded only: a picture's size in points follows from the pack, whatever the screen.
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    bool displaysStats() const { return displaysStats_; }
    void setDisplayStats(bool on) { displaysStats_ = on; }

    // Scenes. A change shows between frames; a covered scene gets `onExit` and waits, alive.
    void pushScene(Scene* scene, Fade fade = {});
    void replaceScene(Scene* scene, Fade fade = {});
    /// Popping the last scene ends the program.
    void popScene();
    /// Drops every scene beneath the top one.
    void dropCoveredScenes();
    /// During a fade, the scene that is coming in.
    Scene* getRunningScene() const { return running_.get(); }
    /// During the first half of a fade, the scene that is going out.
    Scene* shownScene() const;
    bool isFading() const { return outgoing_ != nullptr; }
    /// From the moment another scene is asked for until its fade has ended; meanwhile no scene takes a tap.
    bool isChangingScene() const { return pendingSwitch_.has_value() || isFading(); }
    /// Lies above every scene and outlives them: for the host's notices.
    Layer* overlay();

    // Time.
    /// Scales schedules, actions, skeletons and particles alike.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// While stopped, frames do nothing, and their time is never made up for.
    /// Sent away, the game keeps nothing that a frame let go for the next frame to free.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the host to end the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    std::uint64_t frameCount() const { return frames_; }
    /// Runs `task` on the main thread at the start of the next frame, in the order posted. Any thread may post.
    void post(std::function<void()> task);

    // For the host.
    void runFrame(float seconds);
    void paint(DrawList& list);
    /// Carries on although the program has asked to end.
    void declineEnd() { ended_ = false; }
    /// Frees every node and forgets all settings but the frame size.
    void reset();
    Input& input() { return *input_; }
    Scheduler& scheduler() { return *scheduler_; }
    /// The roots that take input now, front to back.
    std::vector<Node*> inputRoots();

private:
    friend void keepForFrame(Ref<Node> node);
    struct Mailbox;

    void runPostedTasks();
    void switchScene();
    void dismiss(Ref<Scene> scene);
    void finishFade();
    void freeNodes();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Mailbox> mailbox_;
    std::vector<Ref<Node>> keptForFrame_;
    /// What the last frame let go as it brought a scene on.
    std::vector<Ref<Node>> heldOver_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    Ref<Layer> overlay_;
    std::optional<Fade> pendingSwitch_;
    Fade fade_;
    float fadeElapsed_ = 0;
    Size frameSize_{540, 960};
    Size winSize_{270, 480};
    float contentScale_ = 1;
    float animationInterval_ = 1.f / 60;
    float timeScale_ = 1;
    std::uint64_t frames_ = 0;
    /// What the running frame found as it began, and whether it brought a scene on: a frame that did nothing else
    /// draws a letter ahead as it is painted.
    struct FrameStart {
        bool operator==(const FrameStart&) const = default;

        std::uint64_t letters = 0;
        size_t nodes = 0;
    } atStart_;
    bool broughtSceneOn_ = false;
    bool displaysStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
