#include "desktop/notices.h"

#include "engine/host/device.h"
#include "engine/host/plugins.h"
#include "engine/render/nine_slice.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kWidth = 210;
constexpr float kPadding = 12;
constexpr float kFooterHeight = 22;
constexpr float kVideoSeconds = 2;

constexpr Color kVeil{0, 0, 0, 150};
constexpr Color kBoard{38, 30, 62};
constexpr Color kWell{76, 60, 124};
constexpr Color kGold{232, 192, 104};

Node* plate(Color color, Rect box) {
    Node* node = ColorLayer::create(color, box.size);
    node->setPosition(box.origin);
    return node;
}

/// The game's own small board, with the band under its top edge that holds a title, stretched to `size`.
constexpr const char* kBoardPicture = "popup_small_b.png";
constexpr float kTitleBand = 28;
constexpr const char* kButtonPicture = "button_short_enhance.png";

/// Anchored at its lower left, as the plates are. A notice can come before the pack's boards are loaded, as when the
/// save cannot be read at start: it then stands on a plate of the board's colour inside a thin gold edge.
Node* stretched(const std::string& picture, Color otherwise, Rect box) {
    if (!spriteFrames().has(picture)) {
        Node* edge = plate(kGold, box);
        edge->addChild(plate(otherwise, {1, 1, box.size.width - 2, box.size.height - 2}));
        return edge;
    }
    Node* node = make<NineSlice>(picture, box.size);
    node->setPosition(box.origin + box.size.centre());
    return node;
}

Label* paragraph(const std::string& text, float size, Color color) {
    Label* label = Label::create(text, "", size);
    label->setDimensions({kWidth - 2 * kPadding, 0});
    label->setAlignment(TextAlign::Centre);
    label->setAnchorPoint({});
    label->setColor(color);
    return label;
}

/// A board with a title, a text and a footer, which keeps all input from the game. Notices show one at a time.
class Notice : public Layer {
public:
    Notice(const std::string& title, const std::string& text) : title_(title), text_(text) {
        Label* heading = paragraph(title, 11, kGold);
        Label* body = paragraph(text, 9, kWhite);
        body->setPosition(kPadding, kFooterHeight + 2 * kPadding);
        // Framed as every box of the game is, the title in the band under the board's top edge.
        const Size size{kWidth, body->getBoundingBox().maxY() + kPadding / 2 + kTitleBand};
        heading->setAnchorPoint({0, 0.5f});
        heading->setPosition(kPadding, size.height - kTitleBand / 2);

        board_ = stretched(kBoardPicture, kBoard, {getContentSize().centre() - size.centre(), size});
        board_->addChild(heading);
        board_->addChild(body);
        addChild(ColorLayer::create(kVeil));
        addChild(board_);
        Layer::setTouchEnabled(true);
    }

    /// Waits for its turn. A notice that is already waiting or showing is not repeated.
    void post() {
        for (const Notice* other : posted()) {
            if (other->title_ == title_ && other->text_ == text_) return;
        }
        director().overlay()->addChild(this);
        setShown(posted().size() == 1);
    }

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void addToBoard(Node* node) { board_->addChild(node); }

    void close() {
        removeFromParent();
        if (const auto waiting = posted(); !waiting.empty()) waiting.front()->setShown(true);
    }

private:
    static std::vector<Notice*> posted() {
        std::vector<Notice*> notices;
        for (const auto& child : director().overlay()->getChildren()) {
            if (auto* notice = dynamic_cast<Notice*>(child.get())) notices.push_back(notice);
        }
        return notices;
    }

    void setShown(bool shown) {
        setVisible(shown);
        setKeyboardEnabled(shown);
        shown ? resume() : pause();
    }

    std::string title_;
    std::string text_;
    Node* board_ = nullptr;
};

class MessageBox final : public Notice {
public:
    MessageBox(const std::string& title, const std::string& text) : Notice(title, text) {
        constexpr Size kButton{70, kFooterHeight};
        Label* caption = Label::create("OK", "", 9);
        caption->setPosition(kButton.centre());
        auto* button = make<Widget>();
        button->setContentSize(kButton);
        button->setPosition((kWidth - kButton.width) / 2, kPadding);
        button->addChild(stretched(kButtonPicture, kWell, {{}, kButton}));
        button->addChild(caption);
        button->setTouchEnabled(true);
        button->setTapListener([this] { close(); });
        addToBoard(button);
    }

    void onKeyReleased(Key) override { close(); }
};

class VideoNotice final : public Notice {
public:
    explicit VideoNotice(std::function<void()> onWatched)
        : Notice("Video reward", "There are no adverts here.\nYour reward is on its way."),
          onWatched_(std::move(onWatched)) {
        addToBoard(plate(kWell, kTrack));
        bar_ = plate(kGold, {kTrack.origin, {}});
        addToBoard(bar_);
        schedule(&VideoNotice::advance);
    }

private:
    static constexpr Rect kTrack{kPadding, kPadding + 8, kWidth - 2 * kPadding, 5};

    void advance(float dt) {
        // Real seconds, whatever the speed of the battle beneath.
        if (dt > 0) watched_ += dt / director().getTimeScale();
        bar_->setContentSize({kTrack.size.width * watched_ / kVideoSeconds, kTrack.size.height});
        if (watched_ < kVideoSeconds) return;
        close();
        onWatched_();
    }

    std::function<void()> onWatched_;
    Node* bar_ = nullptr;
    float watched_ = 0;
};

class OverlayMessageBoxes final : public MessageBoxes {
public:
    void show(const std::string& title, const std::string& text) override { make<MessageBox>(title, text)->post(); }
};

class NoticeAds final : public RewardedAds {
public:
    bool isAvailable(const std::string&) override { return true; }
    void show(const std::string& placement) override {
        make<VideoNotice>([placement] { reportReward(placement); })->post();
    }
};

class NoticeLeaderboards final : public PlayServices {
public:
    void submitScore(const std::string&, std::int64_t score) override { score_ = score; }
    void showAllLeaderboards() override {
        const std::string text =
            "This computer has no leaderboard service.\nYour score is " + std::to_string(score_) + ".";
        make<MessageBox>("Leaderboards", text)->post();
    }

private:
    std::int64_t score_ = 0;
};

}  // namespace

void installNotices() {
    setService<MessageBoxes>(std::make_shared<OverlayMessageBoxes>());
    setService<RewardedAds>(std::make_shared<NoticeAds>());
    setService<PlayServices>(std::make_shared<NoticeLeaderboards>());
}

}  // namespace desktop
