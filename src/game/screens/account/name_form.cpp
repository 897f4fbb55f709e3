/*
 * Stacks a prompt, a text field, hint lines and a send button on a board, and hands the typed text
 * to the caller's function. The form's data sets the words, the heights and which of the field's
 * two readings is sent. The field is returned so that the caller can go on working with it, as the
 * rename popup does to open the keyboard.
 */
#include "game/screens/account/name_form.h"

#include "game/online/server_text.h"
#include "game/ui/builders.h"

namespace {

constexpr TextId kChooseWell{"main", 50};
constexpr TextId kOk{"main", 51};
constexpr TextId kTooShort{"main", 52};
constexpr TextId kPrompt{"main", 56};
constexpr TextId kNameRules{"main", 139};

}  // namespace

const TextForm kNameForm{
    .prompt = kPrompt,
    .hints = {{kNameRules, -25}, {kChooseWell, -34}},
    .caption = kOk,
    .look = {.placeholder = "     ID:"},
    .rules = {.maxCharacters = server_text::kName.characters, .minBytes = 5, .refusal = kTooShort}};

TextEntry* addTextForm(Node* board, const TextForm& form, std::function<void(const std::string& text)> onSend) {
    ui::label(form.prompt, FontSize::Large)
        .centred()
        .color(ui::kBeige)
        .outlined()
        .at(ui::centre(0, form.promptY))
        .addTo(board);
    auto* field = ui::textEntry(form.look, form.rules).at(ui::centre(0, 6)).addTo(board);
    for (const TextForm::Hint& hint : form.hints) {
        ui::label(hint.words, FontSize::Medium).color(ui::kBeige).outlined().at(ui::centre(0, hint.y)).addTo(board);
    }
    // The flag and the function are held in the lambda itself, so a tap long after this call does
    // not depend on the form.
    const auto send = [field, shown = form.sendsWhatIsShown, onSend = std::move(onSend)] {
        if (!shown) return onSend(field->entered());
        if (const std::optional<std::string> text = field->shownText()) onSend(*text);
    };
    ui::button(ui::kAmberButton)
        .caption(form.caption, FontSize::Medium)
        .at(ui::centre(0, -57))
        .onTap(send)
        .addTo(board);
    return field;
}
