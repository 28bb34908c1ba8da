/*
 * Keeps a view's declared nodes in an intrusive linked list and clears them together whenever the
 * binding changes or ends. Bind and DestroyWidget both forget the nodes, then return a lent node,
 * and replace uiTransform last.
 */
#include "game/ui/framework/core/UIView.h"

#include <utility>

#include "game/framework/LogPrinter.h"

namespace ui {

detail::ViewNode::ViewNode(UIView* view, std::string_view path) : view_(*view), path_(path) {
    // Kept in the order of declaration, which is the order content-check reports them in.
    if (view_.lastNode_) {
        view_.lastNode_->next_ = this;
    } else {
        view_.firstNode_ = this;
    }
    view_.lastNode_ = this;
}

scene::SceneObject* detail::ViewNode::ViewRoot() const {
    scene::SceneObject* root = view_.UITransform();
    if (!root) framework::LogPrinter::Error("uiTransform is null.");
    return root;
}

void UIView::Bind(scene::SceneObject* node) {
    if (uiTransform.Get() == node) return;
    ForgetNodes();
    GiveBack();
    uiTransform = node;
}

void UIView::BindLent(scene::SceneObject& node, NodeReturn giveBack) {
    Bind(&node);
    // Set after Bind, which would otherwise hand the old node to the new callback.
    giveBack_ = std::move(giveBack);
}

void UIView::DestroyWidget() {
    ForgetNodes();
    GiveBack();
    uiTransform = nullptr;
}

void UIView::ForgetNodes() {
    for (detail::ViewNode* node = firstNode_; node; node = node->next_)
        node->Forget();
}

void UIView::GiveBack() {
    // Clearing the callback before the call means it runs at most once. It needs the old
    // uiTransform, and a node already destroyed is not returned.
    NodeReturn giveBack = std::exchange(giveBack_, nullptr);
    scene::SceneObject* node = uiTransform.Get();
    if (giveBack && node) giveBack(*node);
}

} // namespace ui
