// A field that the player types into, on a picture whose corners keep their size. Anchored at its centre.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    /// Only for what the player types, not for `setText`.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// Follows every end of editing: the return key, the back key, or a touch elsewhere (before that touch acts).
    virtual void editBoxReturn(EditBox*) {}
};

class EditBox : public Widget {
public:
    EditBox(Size size, const std::string& background);
    static EditBox* create(Size size, const std::string& background) { return make<EditBox>(size, background); }

    /// The delegate must outlive the box's time on stage; its popup does.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    const std::string& getText() const { return text_; }
    void setText(std::string_view text);
    /// In characters.
    void setMaxLength(size_t length) { maxLength_ = length; }
    /// Wraps the text, and makes the return key break the line.
    void setMultiline(bool on);
    void setAlignment(TextAlign align);
    /// Of both the text and the placeholder.
    void setFont(const std::string& font, float size);
    void setFontColor(Color color);
    /// Shown while the text is empty.
    void setPlaceholder(std::string_view text, Color color = {166, 166, 166});

    /// Starts editing, as a tap does.
    void openKeyboard();
    bool isEditing() const;

    void onTextInput(std::string_view utf8) override;
    void onEditKey(EditKey key) override;
    void onTextFocusLost() override;
    void onExit() override;
    void paint(DrawList& list, const Appearance& look) override;
    Description describe() const override { return {Description::Kind::Button, background_.name}; }

protected:
    void releaseUpEvent() override;

private:
    void edit(std::string_view text);
    void refresh();
    void blinkCaret();

    SpriteFrame background_;
    Ref<Node> field_;
    Ref<Label> label_;
    Ref<Node> caret_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Color textColor_;
    Color placeholderColor_;
    TextAlign align_ = TextAlign::Left;
    size_t maxLength_ = std::string::npos;
    bool multiline_ = false;
};

}  // namespace engine
