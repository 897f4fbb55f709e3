/*
 * Runs the game frame by frame on a counted clock: `frames_` holds the time passed in sixtieths of
 * a second, and both the device clock and the local server read it through `now`. Input methods
 * hand a touch, key or tilt to the director and then step, so that the game reacts before they
 * return; looking methods read the screen as the last frame left it. Frames go through
 * `stepFrames`, which settles requests before the frame and file writes after it, then turns
 * missing content into a `Failure`.
 */
#include "driver/game.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ranges>
#include <sstream>

#include "driver/atlases.h"
#include "driver/players.h"
#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "engine/host/log.h"
#include "engine/net/http_client.h"
#include "engine/render/screenshot.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "game/core/clock.h"
#include "game/core/json_manager.h"
#include "game/online/server_data_manager.h"
#include "game/ui/scenes.h"
#include "support/messages.h"

namespace driver {
namespace {

/// Frames between two of the driver's glances at the game.
constexpr std::int64_t kGlances = Game::kFramesPerSecond / 10;

// Rounds to the nearest frame: 0.4 s is 24 frames, 0.05 s is 3. Anything under half a frame
// becomes 0, and a wait of that length does nothing.
std::int64_t framesIn(double seconds) {
    return std::llround(seconds * Game::kFramesPerSecond);
}

engine::Input& input() {
    return engine::director().input();
}

}  // namespace

// These hooks are global to the process, so two games cannot run side by side. `hooks_` is
// declared after the clock, chance and list that it hands out, and before `host_`, so the hooks
// are in place before the host is launched.
Game::Hooks::Hooks(Game& game) {
    deviceClock::setSource([&game] { return game.now(); });
    setChance(&game.chance_);
    engine::setMissingHandler([&game](const std::string& what) { game.missing_.push_back(what); });
}

// Members are destroyed in reverse order, so the host has closed by now, while what the hooks
// point at still exists.
Game::Hooks::~Hooks() {
    deviceClock::setSource({});
    setChance(nullptr);
    engine::setMissingHandler({});
}

// `chance_` takes its seed from `options_`, which is declared earlier and so already filled. The
// save folder, server clock and server seed must be set before `launch`, which builds the host
// from them; the player is built last, in the running game.
Game::Game(Options options) : options_(std::move(options)), chance_(options_.seed) {
    if (options_.host.saveDir.empty()) options_.host.saveDir = temporarySaveDir_.emplace().path().string();
    options_.host.localServer.clock = [this] { return now(); };
    options_.host.localServer.seed = options_.seed;
    launch();
    if (options_.player != Player::None) buildPlayer(*this, options_.player);
}

// The responder captures `this` and is global, so it must go before the members that it uses.
Game::~Game() {
    if (passOn_) engine::HttpClient::instance().setResponder({});
}

// The single step shows the first frame, so content found missing during the launch already fails
// here.
void Game::launch() {
    desktop::keepFreedMemoryWhileLaunching();
    host_.emplace(options_.host);
    host_->launch();
    step();
}

// Replies under way are awaited before the host closes. The time away is added with no host
// running, so no frame plays in it: 3600 s moves the clock by 216,000 frames at once. Held replies
// stay in force.
void Game::restart(double secondsAway) {
    engine::HttpClient::instance().waitUntilIdle();
    host_.reset();
    frames_ += framesIn(secondsAway);
    // Or the server would hand out the same codes again.
    ++*options_.host.localServer.seed;
    launch();
}

void Game::step() {
    stepFrames(1);
}

// `frames` is the length of one frame, not a count of frames to run: 60 gives a single frame of
// one second.
void Game::stepFrames(std::int64_t frames) {
    // Must come before the check below, or a wish to end that is to be turned down would count as
    // the end.
    if (keepsRunning_) engine::director().declineEnd();
    if (engine::director().hasEnded()) throw Failure("the game has ended");
    // The server sees the time of the request, and every reply comes on the next frame, whatever the machine.
    engine::HttpClient::instance().waitUntilIdle();
    frames_ += frames;
    const float seconds = static_cast<float>(frames) / kFramesPerSecond;
    const auto frame = [seconds] { engine::director().runFrame(seconds); };
    {
        // The inner block ends this object's life before `awaitWrites` is called, as the writes
        // are held back until then.
        const engine::files::FrameWrites writesWaitForTheFrameToEnd;
        if (wrapFrames_) {
            wrapFrames_(frame);
        } else {
            frame();
        }
    }
    // As a window shows the frame: what it shows, and so what a test looks at, is on disk.
    engine::files::awaitWrites();
    if (options_.listScreens) framesByScreen_.count(screenInFront());
    checkContent();
    // Every frame, as a window does: a load that begins and ends between two glances frees memory too.
    freedMemory_.afterFrame();
    // Ten times a second: a drop's flight or an effect lasts longer.
    if (options_.checksAtlases && frames_ / kGlances != (frames_ - frames) / kGlances) checkAtlases();
}

// Called when the frame count passes a multiple of `kGlances`, which is 6: going from 5 to 6 does,
// from 6 to 7 does not, and a frame of a second always does.
void Game::checkAtlases() {
    const std::set<std::string> undecoded = undecodedAtlasesShown();
    if (undecoded.empty()) return;
    throw Failure(
        fmt::format("{} shows {}, which the start screen leaves to be decoded in the frame that first draws it",
                    screenInFront(), fmt::join(undecoded, ", ")));
}

void Game::checkContent() {
    if (missing_.empty()) return;
    // `std::unique` drops only neighbours that are equal, so the names are sorted first.
    std::ranges::sort(missing_);
    missing_.erase(std::unique(missing_.begin(), missing_.end()), missing_.end());
    // The exchange empties the list as it is reported. A caller that catches the failure can play
    // on without the next step throwing for the same names.
    throw Failure(fmt::format("the content pack is not whole: {}", fmt::join(std::exchange(missing_, {}), ", ")));
}

void Game::wait(double seconds) {
    if (host_->isInBackground()) {
        // Requests already sent are finished before the clock moves, so the server dates them by
        // the time at which they were made.
        engine::HttpClient::instance().waitUntilIdle();
        frames_ += framesIn(seconds);
        return;
    }
    for (auto left = framesIn(seconds); left > 0; --left) step();
}

void Game::idle(double seconds) {
    if (host_->isInBackground()) return wait(seconds);
    // The last frame takes the remainder: 2.5 s is 150 frames, played as 60, 60 and 30.
    for (auto left = framesIn(seconds); left > 0; left -= kFramesPerSecond) {
        stepFrames(std::min<std::int64_t>(left, kFramesPerSecond));
    }
}

// Tests the condition before any time passes, then every 3 frames, and once more at the deadline:
// one second allows 21 tests, at frames 0, 3 and so on to 60. The limit is in game time, and
// `holds` may itself play frames, as `tapUntil` does, which can overrun it.
void Game::until(const std::function<bool()>& holds, double seconds, const std::string& what) {
    constexpr double kGlance = 0.05;
    for (const auto deadline = frames_ + framesIn(seconds); !holds(); wait(kGlance)) {
        if (frames_ >= deadline) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
    }
}

void Game::until(const std::string& texts, double seconds) {
    const auto seesOne = [&] {
        return std::ranges::any_of(texts | std::views::split('|'),
                                   [&](const auto& text) { return sees(std::string(text.begin(), text.end())); });
    };
    until(seesOne, seconds, '"' + texts + '"');
}

// Searches from the back of the list, where the topmost sights are. The text must match exactly,
// while `sees` accepts a part of a label, so a text can be seen and still not be found here.
engine::Vec2 Game::whereIs(const std::string& text) const {
    const auto sights = look();
    const auto found = std::ranges::find(sights | std::views::reverse, text, &Sight::text);
    // The base of a reverse iterator lies one past its element, so it equals `begin` only when
    // nothing was found.
    if (found.base() == sights.begin()) throw Failure("there is no \"" + text + "\" to touch");
    return found->box.centre();
}

engine::Vec2 Game::whereIs(const std::string& text, const std::string& mark, Beside beside) const {
    const auto sights = look();
    const auto outer =
        std::ranges::find_if(sights | std::views::reverse, [&](const Sight& sight) { return shows(sight, mark); });
    if (outer.base() == sights.begin()) throw Failure("there is no \"" + mark + "\" to look by");
    const engine::Vec2 middle = outer->box.centre();
    // The text must be exact, though the mark may be only part of a label. Heights grow upwards,
    // so a smaller y lies lower.
    const auto fits = [&](const Sight& sight) {
        if (sight.text != text) return false;
        if (beside == Beside::Inside) return outer->box.contains(sight.box.centre());
        return beside != Beside::Under || sight.box.centre().y < middle.y;
    };
    // In a row, the height comes first.
    const auto off = [&](const Sight& sight) {
        // Pairs compare by their first member, then by the second. With the mark at (100, 200), a
        // button at (110, 230) gives 30 and one at (300, 205) gives 5, so `InRow` picks the
        // farther one. Otherwise the first member is 0 and distance alone decides.
        const engine::Vec2 apart = sight.box.centre() - middle;
        return std::pair(beside == Beside::InRow ? std::abs(apart.y) : 0.f, apart.length());
    };
    const Sight* nearest = nullptr;
    // Going from the top with a strict comparison leaves a tie to the topmost.
    for (const Sight& sight : sights | std::views::reverse) {
        if (fits(sight) && (!nearest || off(sight) < off(*nearest))) nearest = &sight;
    }
    if (!nearest) throw Failure("there is no \"" + text + "\" by \"" + mark + "\" to touch");
    return nearest->box.centre();
}

void Game::tapUntil(const std::function<engine::Vec2()>& at, const std::string& text, double seconds) {
    // Looks before it taps, so no tap lands once the text is there. A round is 29 frames, about
    // half a second: 2 for the tap, 24 for the wait here and 3 for the glance in `until`.
    const auto seenOrTap = [&] {
        if (sees(text)) return true;
        tap(at());
        wait(0.4);
        return false;
    };
    until(seenOrTap, seconds, '"' + text + '"');
}

void Game::hold(engine::Vec2 at, double seconds) {
    input().touchBegan(at);
    // The game gets a frame with the finger down even when `seconds` is 0, as in a tap.
    step();
    wait(seconds);
    input().touchEnded(at);
    // Lifting the finger may end the game, and a step would then throw.
    if (!engine::director().hasEnded()) step();
}

void Game::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kMoves = 12;
    input().touchBegan(from);
    // Moves in twelve equal parts, a frame before each: from x 100 to 220 it goes 10 points at a
    // time, and the twelfth lands on `to`.
    for (int move = 1; move <= kMoves; ++move) {
        step();
        input().touchMoved(from + (to - from) * (static_cast<float>(move) / kMoves));
    }
    // The finger rests before it lifts, so that a list stays where it was dragged to.
    wait(0.3);
    input().touchEnded(to);
    step();
}

void Game::wheel(engine::Vec2 at, float notches) {
    input().wheel(at, notches);
    step();
}

void Game::type(const std::string& text) {
    if (!input().textFocus()) throw Failure("no text field is open");
    // One final newline stands for the Return key and is not typed. The flag counts as 1 in the
    // subtraction, so "abc\n" types "abc" and then confirms.
    const bool confirms = text.ends_with('\n');
    input().typeText(std::string_view(text).substr(0, text.size() - confirms));
    if (confirms) input().editKey(engine::EditKey::Return);
    step();
}

void Game::back() {
    input().keyReleased(engine::Key::Back);
    if (!engine::director().hasEnded()) step();
}

void Game::swing(int times) {
    // A full tilt, as the desktop's arrow keys give.
    constexpr engine::Acceleration kLeft{-1, 0}, kRight{1, 0}, kLevel{};
    // Each swing takes three frames and ends level, so no tilt is left over for what follows.
    for (int swing = 0; swing < times && !engine::director().hasEnded(); ++swing) {
        for (const auto tilt : {kLeft, kRight, kLevel}) {
            input().tilt(tilt);
            step();
        }
    }
}

bool Game::sees(const std::string& text) const {
    return std::ranges::any_of(look(), [&](const Sight& sight) { return shows(sight, text); });
}

void Game::expect(const std::string& text) const {
    if (!sees(text)) throw Failure("there is no \"" + text + "\" on screen");
}

bool Game::told(const std::string& text) const {
    return std::ranges::any_of(support::toldLines(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Game::shot(const std::string& path) {
    const char* folder = std::getenv("ZARVOLUN_SHOTS");
    // An absolute `path` replaces the folder when the two are joined. An error in making the
    // folder is passed over, because the save then fails and is reported.
    const auto file = std::filesystem::path(folder ? folder : ".") / path;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!engine::takeScreenshot().save(file.string())) throw Failure("cannot write " + file.string());
    checkContent();
}

void Game::openScene(const std::string& name) {
    const std::optional<SceneId> scene = ui::sceneNamed(name);
    if (!scene) throw Failure("no scene is registered as \"" + name + "\"");
    ui::replaceScene(*scene);
    step();
    checkContent();
}

std::string Game::heldFile(const std::string& path) const {
    const std::filesystem::path file = options_.scriptFolder / path;
    std::ifstream stream(file);
    if (!stream) throw Failure("cannot read " + file.string());
    std::string content{std::istreambuf_iterator<char>(stream), {}};
    Json::Value document;
    // The parse only checks the file, so a bad one fails when it is held and not in the middle of
    // play. What is returned is the text as written.
    if (!Json::Reader().parse(content, document) || !document.isObject()) {
        throw Failure(file.string() + " holds no JSON object");
    }
    return content;
}

// Goes straight to the game's server data, with no request involved.
void Game::holdReply(const std::string& path) {
    gameServer().readJson(heldFile(path));
}

void Game::holdReply(const std::string& path, const std::string& script) {
    // The file is read before the entry is made, so one that cannot be read leaves the held
    // replies as they were.
    heldReplies_[script] = heldFile(path);
    if (passOn_) return;
    // Requests need a client of their own to go onward: sent through the shared instance, they
    // would come back to this responder. It is set up once, and later calls only add or replace
    // texts.
    passOn_ = std::make_unique<engine::HttpClient>();
    engine::HttpClient::instance().setResponder([this](const engine::HttpRequest& request) { return answer(request); });
}

engine::HttpResponse Game::answer(const engine::HttpRequest& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    // The script is what follows the last slash, without the query: "/api/rank?x=1" gives "rank".
    // With no slash, `npos` plus 1 wraps to 0 and the whole path is taken.
    if (const auto held = heldReplies_.find(path.substr(path.rfind('/') + 1)); held != heldReplies_.end()) {
        return {engine::HttpResponse::Outcome::Success, 200, held->second, {}, {}};
    }
    engine::HttpRequest onward = request;
    // The game's own client reads the reply on its arrival.
    onward.onArrival = {};
    engine::HttpResponse reply;
    passOn_->send(std::move(onward), [&reply](const engine::HttpResponse& got) { reply = got; });
    // Waiting and delivering here fills `reply` before it is returned; the callback holds a
    // reference to this local.
    passOn_->waitUntilIdle();
    passOn_->deliverReplies();
    return reply;
}

Json::Value Game::saved(const std::string& key) const {
    Json::Value value;
    const auto content = engine::files::read(engine::files::writablePath() + C_JSON_MGR::kUserFile);
    if (!content || !Json::Reader().parse(*content, value)) throw Failure("there is no readable save file");
    std::istringstream path(key);
    // Goes one member deeper at each dot. A missing member, or a step into something that is no
    // object, gives null and not a failure; an empty key gives the whole save.
    for (std::string member; std::getline(path, member, '.');) {
        value = value.isObject() ? value.get(member, {}) : Json::Value();
    }
    return value;
}

}  // namespace driver
