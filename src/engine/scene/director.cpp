/*
 * Runs the frames and changes the scenes. Pushing, popping and replacing only edit the stack and
 * leave a pending switch; runFrame acts on it both before and after the timed work, bringing the
 * running scene into line with the top of the stack. A displaced scene either stays on stage as
 * the outgoing half of a fade or is dismissed at once. Nodes let go are parked in a list and freed
 * at the end of a frame, so that plain pointers to them hold while trees are walked.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/net/http_client.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/input.h"
#include "engine/scene/scheduler.h"
#include "engine/text/typeface.h"

namespace engine {

// The lock covers only the handing over: takeAll empties the list and releases the mutex before a
// task runs, so a task may post another, which waits for the next frame.
struct Director::Mailbox {
    std::vector<std::function<void()>> takeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(tasks, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Director& director() {
    static Director instance;
    return instance;
}

void keepForFrame(Ref<Node> node) {
    director().keptForFrame_.push_back(std::move(node));
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<Input>()),
      mailbox_(std::make_unique<Mailbox>()) {}

Director::~Director() = default;

void Director::setDesignResolution(Size design, Fit fit) {
    const float aspect = frameSize_.height / frameSize_.width;
    // The slack of 0.001 keeps a rounding error from adding a whole point: with a 540 by 960 frame
    // and a design width of 270, a product a hair above 480 still gives 480.
    winSize_ = fit == Fit::Width ? Size{design.width, std::ceil(design.width * aspect - 1e-3f)}
                                 : Size{std::ceil(design.height / aspect - 1e-3f), design.height};
    if (overlay_) overlay_->setContentSize(winSize_);
}

float Director::screenScale() const {
    return std::min(frameSize_.width / winSize_.width, frameSize_.height / winSize_.height);
}

void Director::pushScene(Scene* scene, Fade fade) {
    stack_.push_back(retain(scene));
    pendingSwitch_ = fade;
}

void Director::replaceScene(Scene* scene, Fade fade) {
    // Leaves an unfaded switch pending, which the push overwrites with its own fade; on an empty
    // stack this is a plain push.
    popScene();
    pushScene(scene, fade);
}

void Director::popScene() {
    if (stack_.empty()) return;
    keepForFrame(std::move(stack_.back()));
    stack_.pop_back();
    pendingSwitch_ = Fade{};
}

// If a push is still pending, the running scene leaves the stack here but stays on stage until
// switchScene, which then dismisses it for good.
void Director::dropCoveredScenes() {
    while (stack_.size() > 1) {
        keepForFrame(std::move(stack_.front()));
        stack_.erase(stack_.begin());
    }
}

Layer* Director::overlay() {
    if (!overlay_) {
        overlay_ = retain(Layer::create());
        overlay_->enterStage();
    }
    return overlay_.get();
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->tasks.push_back(std::move(task));
}

void Director::runFrame(float seconds) {
    if (!animating_ || ended_) return;
    ++frames_;
    const Scene* const before = running_.get();
    atStart_ = {lettersDrawn(), Node::liveCount()};
    // What input asked for since the last frame.
    switchScene();
    runPostedTasks();
    textures().deliverLoaded();
    HttpClient::instance().deliverReplies();
    Audio::instance().update();

    const float scaled = seconds * timeScale_;
    scheduler_->advance(scaled);
    if (outgoing_ && (fadeElapsed_ += scaled) >= fade_.seconds) finishFade();
    switchScene();

    if (Scene* shown = shownScene(); shown && shown->isVisible()) shown->drawTree();
    overlay()->drawTree();
    // A frame that brings a scene on has built it already, so what it let go, such as the screens beneath, is freed
    // with the next frame's leftovers.
    std::vector<Ref<Node>> heldOver = std::exchange(heldOver_, {});
    broughtSceneOn_ = running_.get() != before;
    if (broughtSceneOn_) heldOver_ = std::exchange(keptForFrame_, {});
    heldOver.clear();
    freeNodes();
}

void Director::runPostedTasks() {
    for (const auto& task : mailbox_->takeAll()) task();
}

void Director::switchScene() {
    if (!pendingSwitch_) return;
    // Cleared before a hook can run, so that a scene asked for in onEnter or onExit stays pending
    // for the next call.
    const Fade fade = *std::exchange(pendingSwitch_, std::nullopt);
    if (stack_.empty()) return end();
    // A push and a pop between two switches cancel out.
    if (stack_.back() == running_) return;

    input_->touchCancelled();
    finishFade();
    Ref<Scene> previous = std::exchange(running_, stack_.back());
    if (previous && fade.seconds > 0) {
        outgoing_ = std::move(previous);
        fade_ = fade;
        fadeElapsed_ = 0;
    } else {
        dismiss(std::move(previous));
    }
    running_->enterStage();
}

// A scene still on the stack is merely covered and keeps its timers and actions; one off the stack
// loses them.
void Director::dismiss(Ref<Scene> scene) {
    if (!scene) return;
    if (std::ranges::find(stack_, scene) != stack_.end()) {
        scene->leaveStage();
    } else {
        scene->leaveStageForGood();
        scene->cancelTimedWork();
    }
    keepForFrame(std::move(scene));
}

void Director::finishFade() {
    dismiss(std::exchange(outgoing_, nullptr));
}

Scene* Director::shownScene() const {
    return outgoing_ && fadeElapsed_ < fade_.seconds / 2 ? outgoing_.get() : running_.get();
}

std::vector<Node*> Director::inputRoots() {
    std::vector<Node*> roots{overlay()};
    // A scene that has asked to leave takes no second tap.
    if (running_ && !isChangingScene()) roots.push_back(running_.get());
    return roots;
}

void Director::paint(DrawList& list) {
    list.begin({{}, winSize_});
    if (Scene* shown = shownScene()) shown->paintTree(list, {});
    if (outgoing_) {
        // Rises from 0 to 1 at half time, when shownScene changes over, then falls again: 0.25 s
        // into a fade of 1 s it is 0.5, an alpha of 127. The divisor is above 0, since switchScene
        // sets an outgoing scene only for such a fade.
        const float cover = 1 - std::abs(2 * fadeElapsed_ / fade_.seconds - 1);
        list.addQuad({}, {}, {{}, winSize_}, {}, fade_.color.withAlpha(static_cast<int>(cover * 255)));
    }
    overlay()->paintTree(list, {});
    // A frame that has brought a scene on, made or let go of nodes, or drawn letters of its own, has done enough.
    if (!broughtSceneOn_ && atStart_ == FrameStart{lettersDrawn(), Node::liveCount()}) drawLetterAhead();
}

void Director::stopAnimation() {
    animating_ = false;
    heldOver_.clear();
    freeNodes();
}

void Director::freeNodes() {
    // A destructor may remove further nodes.
    while (!keptForFrame_.empty()) std::exchange(keptForFrame_, {});
}

void Director::reset() {
    // With the stack emptied first, dismiss finds no scene on it and takes each one off for good.
    // The running scene comes up twice, but is off stage by the second time, so its onExit is not
    // repeated.
    std::vector<Ref<Scene>> covered = std::exchange(stack_, {});
    finishFade();
    dismiss(std::exchange(running_, nullptr));
    for (auto& scene : covered) dismiss(std::move(scene));
    if (overlay_) overlay_->removeAllChildren();
    overlay_.reset();
    textures().cancelLoads();
    HttpClient::instance().cancelAll();
    Audio::instance().stopAll();
    mailbox_->takeAll();
    heldOver_.clear();
    freeNodes();
    scheduler_ = std::make_unique<Scheduler>();
    input_ = std::make_unique<Input>();
    freeNodes();
    pendingSwitch_.reset();
    timeScale_ = 1;
    animating_ = true;
    ended_ = false;
}

}  // namespace engine
