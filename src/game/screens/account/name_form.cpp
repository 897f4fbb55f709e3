#include "game/screens/account/name_form.h"

#include "game/ui/builders.h"

namespace {

constexpr TextId kChooseWell{"main", 50};
constexpr TextId kOk{"main", 51};
constexpr TextId kTooShort{"main", 52};
constexpr TextId kPrompt{"main", 56};
constexpr TextId kNameRules{"main", 139};

}  // namespace

TextEntry* addNameForm(Node* board, std::function<void(const std::string& name)> onSend) {
    ui::label(kPrompt, FontSize::Large).centred().color(ui::kBeige).outlined().at(ui::centre(0, 34)).addTo(board);
    auto* field = ui::textEntry({.placeholder = "     ID:"}, {.maxCharacters = 10, .minBytes = 5, .refusal = kTooShort})
                      .at(ui::centre(0, 6))
                      .addTo(board);
    ui::label(kNameRules, FontSize::Medium).color(ui::kBeige).outlined().at(ui::centre(0, -25)).addTo(board);
    ui::label(kChooseWell, FontSize::Medium).color(ui::kBeige).outlined().at(ui::centre(0, -34)).addTo(board);
    ui::button(ui::kAmberButton)
        .caption(kOk, FontSize::Medium)
        .at(ui::centre(0, -57))
        .onTap([field, onSend = std::move(onSend)] { onSend(field->entered()); })
        .addTo(board);
    return field;
}
