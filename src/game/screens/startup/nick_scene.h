// The terms of use. Accepting them opens an account, whose name the server chooses; a backup can be restored instead.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/scenes.h"

class Nick_Scene final : public Layer {
public:
    static Scene* scene() { return ui::sceneOf<Nick_Scene>(); }

    void init();
    /// Opens the panel in which the player chooses the name. No button leads there.
    void setUserName();

private:
    void setAgreePop();
    void addTerms(Node* board);
    void setAgree();
    void accept();

    C_Button* checkBox_ = nullptr;
    C_Button* acceptButton_ = nullptr;
    bool agreed_ = false;
};
