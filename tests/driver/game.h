// Plays the real game, pack and server without a window, on a virtual clock, as fast as it can.
// Every step throws `Failure` when it cannot be done, or when the game has asked for content that the pack lacks or
// holds damaged.
#pragma once

#include <json/forwards.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "desktop/host.h"
#include "desktop/launch_memory.h"
#include "driver/screen.h"
#include "driver/screen_list.h"
#include "engine/net/http_client.h"
#include "game/core/chance.h"
#include "support/temp_dir.h"

namespace driver {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Who is playing. All but `None` start in the hub, with the tutorials seen.
enum class Player {
    /// Whatever the save directory holds, from the start screen.
    None,
    /// Level 1.
    Fresh,
    /// Level 60.
    Mid,
    /// Level 180, with a full inventory and everything owned.
    Late,
};

struct Options {
    Player player = Player::None;
    /// The infinity stage on which that player stands, in place of the usual one.
    std::optional<int> stage = {};
    /// A hero level that the player is raised to, if it is higher than the usual one.
    std::optional<int> level = {};
    /// The last campaign stage that the player has cleared, in place of the usual one.
    std::optional<int> campaign = {};
    /// The stage on which the prototype scene puts him.
    std::optional<int> prototypeStage = {};
    /// The day's daily quests, by number from 0, in place of the drawn ones; the rest of the five keep theirs.
    std::vector<int> dailyQuests = {};
    /// Without a save directory, a temporary one is used.
    desktop::HostOptions host = {};
    std::uint64_t seed = 1;
    /// Unix time at the launch: a Wednesday morning.
    std::int64_t clock = 1'800'435'600;
    /// Where the files that a script names lie, when it names them by a relative path.
    std::filesystem::path scriptFolder = {};
    /// Counts the frames shown of each screen.
    bool listScreens = false;
    /// Fails a hub or a battle that shows, outside its popups, an atlas that the start screen leaves to be decoded in
    /// the frame that first draws it: ten times a second, through the whole tree, which costs a battle a quarter of
    /// its CPU. Off for measuring the game.
    bool checksAtlases = true;
};

class Game {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Game(Options options = {});
    ~Game();

    // Time
    void step();
    /// In the background this only moves the clock, and so costs nothing.
    void wait(double seconds);
    /// Lets the time pass with the game untouched, as `wait` does, but in frames of a second each: its schedules and
    /// actions run as they would in slow frames, and hours cost what minutes do.
    void idle(double seconds);
    /// Waits for one of the texts, which are parted by "|".
    void until(const std::string& texts, double seconds);
    void until(const std::function<bool()>& holds, double seconds, const std::string& what = "the condition");
    std::int64_t now() const { return options_.clock + frames_ / kFramesPerSecond; }

    // Input, in design points
    /// The topmost label with exactly this text, or picture with this name.
    void tap(const std::string& text) { tap(whereIs(text)); }
    enum class Beside { Inside, Near, InRow, Under };
    /// Of the labels or pictures that `whereIs(text)` could find, the middle of the one nearest the middle of the
    /// topmost that shows `mark`; with `Inside`, among those whose middle lies inside it; with `InRow`, of those
    /// nearest to the height of its middle; with `Under`, among those whose middle lies lower. A list's rows hold the
    /// same buttons, and their pictures or captions tell them apart; a slider lies under its caption.
    engine::Vec2 whereIs(const std::string& text, const std::string& mark, Beside beside) const;
    void tap(const std::string& text, const std::string& mark, Beside beside) { tap(whereIs(text, mark, beside)); }
    void tap(engine::Vec2 at) { hold(at, 0); }
    /// Taps the point, where it is at each tap, twice a second until the text is seen, as one does through a dialogue.
    void tapUntil(const std::function<engine::Vec2()>& at, const std::string& text, double seconds);
    void tapUntil(engine::Vec2 at, const std::string& text, double seconds) {
        tapUntil([at] { return at; }, text, seconds);
    }
    void hold(engine::Vec2 at, double seconds);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// The mouse wheel over a point, by notches; a positive turn is away from the player.
    void wheel(engine::Vec2 at, float notches);
    void type(const std::string& text);
    void back();
    /// Swings the device that many times: a tilt to the left, then to the right, then level again.
    void swing(int times);
    void background() { host_->enterBackground(); }
    void foreground() { host_->enterForeground(); }
    /// Closes the game as its window would, and launches it again that much later.
    void restart(double secondsAway = 0);
    void stopServer() { host_->stopLocalServer(); }
    /// Replaces the running scene with the one registered under that name.
    void openScene(const std::string& name);
    /// Hands the game a JSON object from a file, as the server's last general reply.
    void holdReply(const std::string& path);
    /// From now on answers every request to that script of the server with the file's words, as another server might
    /// answer it; the other requests still go to the server.
    void holdReply(const std::string& path, const std::string& script);
    /// Sends the requests to that script to the server again, as before `holdReply`.
    void releaseReply(const std::string& script) { heldReplies_.erase(script); }

    // Looking
    /// The centre of the topmost label with exactly this text, or picture with this name.
    engine::Vec2 whereIs(const std::string& text) const;
    /// Whether a visible label contains the text, or a visible picture has that name.
    bool sees(const std::string& text) const;
    void expect(const std::string& text) const;
    /// Whether a short message contains the text, whether it shows already or waits for its turn.
    bool told(const std::string& text) const;
    /// Writes a PNG. A relative path goes into the directory that ZARVOLUN_SHOTS names, if it is set.
    void shot(const std::string& path);
    /// A member of the save file as it is on disk; "a.b" is member b of record a.
    Json::Value saved(const std::string& key) const;
    const Options& options() const { return options_; }

    /// Whether the game's wish to end is turned down.
    void keepRunning(bool on) { keepsRunning_ = on; }
    /// Runs each frame's own work through `wrapper`, which must call it once: for timing frames that a script plays.
    /// An empty one runs frames as they are.
    using FrameWrapper = std::function<void(const std::function<void()>& frame)>;
    void wrapFrames(FrameWrapper wrapper) { wrapFrames_ = std::move(wrapper); }
    /// The frames shown of each screen, when the options ask for them.
    const ScreenList& framesByScreen() const { return framesByScreen_; }

private:
    void launch();
    /// One frame, which lasts this many sixtieths of a second.
    void stepFrames(std::int64_t frames);
    void checkContent();
    /// The hub and the battles draw only from atlases decoded before the start button.
    void checkAtlases();
    std::string heldFile(const std::string& path) const;
    engine::HttpResponse answer(const engine::HttpRequest& request);

    Options options_;
    std::optional<TempDir> temporarySaveDir_;
    SeededChance chance_;
    /// The server's threads read the clock too.
    std::atomic<std::int64_t> frames_ = 0;
    std::vector<std::string> missing_;
    bool keepsRunning_ = false;
    FrameWrapper wrapFrames_;
    ScreenList framesByScreen_{"frames"};
    desktop::FreedMemory freedMemory_;
    /// By script.
    std::map<std::string, std::string> heldReplies_;
    /// Takes the requests that no held reply answers on to the server.
    std::unique_ptr<engine::HttpClient> passOn_;

    /// Points the game at the members above for as long as it runs.
    struct Hooks {
        explicit Hooks(Game& game);
        ~Hooks();
    } hooks_{*this};
    std::optional<desktop::Host> host_;
};

}  // namespace driver
