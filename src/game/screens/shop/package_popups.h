// The popups that show, and open, the package that packages::chosen() names.
#pragma once

#include "game/ui/items/box_opening.h"

/// A preview of the twelve items, and the button that buys them.
class PopupPackageList final : public Custom_Pop {
public:
    void closePopup() override;
    /// Closes a popup shown over the list, and passes a purchase on to the opener.
    void popCallback_Ok(Custom_Pop* child);

private:
    void onInit() override;
    void addPreview(Node* board, int package);
};

/// The card of an item of the preview.
class PopupPackageItem final : public Custom_Pop {
    void onInit() override;
};

class PopupPackageAni final : public BoxOpening {
    BoxLook setGacha() override;
};
