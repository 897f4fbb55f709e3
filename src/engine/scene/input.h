// Routes the host's touches, keys, typing and tilt to the nodes on stage. Positions are world points.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Input {
public:
    // From the host. A touch is offered in reverse drawing order, children before their parent, to visible nodes.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void wheel(Vec2 location, float notches);
    /// The back key ends an open text entry; otherwise it goes to the overlay or, if nobody listens there, the scene.
    void keyReleased(Key key);
    void tilt(Acceleration acceleration);
    void typeText(std::string_view utf8);
    void editKey(EditKey key);

    /// Cancels the running touch for all its other claimants: a scroll view does so when a press becomes a drag.
    void captureTouch(Node& captor);

    /// The node that receives typing, or null. It loses the focus, and is told, when a touch begins outside it.
    void setTextFocus(Node* node);
    Node* textFocus() const { return textFocus_; }

    /// A node that leaves the stage hears no more of the running touch.
    void forget(const Node& node);

private:
    bool offerTouch(Node& node);
    void moveTo(Vec2 location);
    void finishTouch(void (Node::*phase)(const Touch&));
    void dropFocusOffStage();

    Touch touch_;
    std::vector<Weak<Node>> claimants_;
    Weak<Node> textFocus_;
};

}  // namespace engine
