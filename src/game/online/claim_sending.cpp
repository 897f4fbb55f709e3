/*
 * Tells the player the outcome of a claim and sorts the server's reply into taken, refused or
 * unanswered. A reply passes from hear through actOnToken to toast, while box is called directly.
 * Both ways of telling pass firstTold, which drops repeats among claims sharing one record.
 */
#include "game/online/claim_sending.h"

#include <fmt/format.h>

#include "engine/scene/director.h"
#include "game/ui/popup_manager.h"

bool ClaimWords::firstTold(bool inBox, const std::string& title, const std::string& message) const {
    // Without a shared record every word counts as new; with one, emplace both checks and records,
    // so a repeat yields false.
    return !told_ || told_->words.emplace(inBox, title, message).second;
}

void ClaimWords::box(const std::string& title, const std::string& message) const {
    if (!firstTold(true, title, message)) return;
    // Over the screen once it is seen whole: no scene fades, and the popup in front shows nothing arriving.
    const auto screenIsBusy = [] {
        const Custom_Pop* inFront = popups().getLastPopup();
        return director().isFading() || (inFront && inFront->showsAnArrival());
    };
    if (!overTheScreen_ || !screenIsBusy()) return online::messageBox(title, message);
    static int waiting = 0;
    const std::string key = fmt::format("claim box {}", ++waiting);
    // The lambda holds copies and no pointer to this object, which may be gone before the screen
    // is free.
    director().overlay()->schedule(key, [title, message, key, screenIsBusy](float) {
        if (screenIsBusy()) return;
        director().overlay()->unschedule(key);
        online::messageBox(title, message);
    });
}

void ClaimWords::toast(TextId message) const {
    const std::string words = text(message);
    // The flag keeps a toast apart from an untitled box of the same text.
    if (firstTold(false, {}, words)) online::toast(online::hubLayer(), words);
}

bool ClaimWords::actOnToken(const std::string& reply, std::initializer_list<online::Token> tokens) const {
    return online::actOnToken(reply, std::span(tokens.begin(), tokens.size()),
                              [this](TextId message) { toast(message); });
}

battle_in_play::ResultHeard ClaimWords::hear(const std::string& reply, std::string_view taken,
                                             std::initializer_list<online::Token> tokens) const {
    using battle_in_play::ResultHeard;
    // `taken` must be among `tokens` too, or its reply ends here as Unanswered.
    if (!actOnToken(reply, tokens)) return ResultHeard::Unanswered;
    return reply == taken ? ResultHeard::Taken : ResultHeard::Refused;
}
