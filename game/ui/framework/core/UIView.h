#pragma once

// The sub-widget pattern. Every window, and every reusable piece of one (a sub-widget, "ES" and its name),
// is an entity that holds its state, a view that finds the nodes of its layout instance and keeps them, and
// a namespace of operations taking the entity first. This file is the view side.
//
// A view is bound to one node, its uiTransform, and declares each node it uses below it as a member named
// after the node, read by calling it:
//
//     class ESTimeImgViewComponent final : public UIView {
//     public:
//         ENode<uikit::Image> E_TimeIcon{this, "E_TimeIcon"};          // one component of one node
//         ENode<uikit::RectTransform> EG_Stars{this, "EG_Stars"};      // a group node, shown or hidden whole
//         ESNode<ESTimeText> ES_TimeText{this, "ES_TimeText"};         // a nested sub-widget
//     };
//     class ESTimeImg final : public UIWidget<ESTimeImgViewComponent> {};
//     ...
//     if (uikit::Image* icon = widget.View()->E_TimeIcon()) icon->SetFillAmount(0.5f);
//
// A path is found below uiTransform the way FindDeepChild finds it, once, and kept while what it found
// lives; a path that matches nothing gives null, is not logged, and is searched again next time. A nested
// sub-widget is made on first use, a child entity of the view with its own view on the node found; a
// missing node still gives a widget, whose own nodes then read null. Any read while the view has no node
// logs "uiTransform is null." at error level and gives null. Destroying the view (disposing it, or its
// widget or window) forgets every node and disposes the nested widgets. The layout's nodes belong to whoever
// instantiated them; a view only forgets them, except a node lent to it by a pool, which it hands back.
//
// Each view class is listed in its subsystem's registration file with AddView<View>(classes).
//
// Sections: nodes - the view - widgets - registration.

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/ClassList.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/ViewNodes.h"

namespace ui {

class UIView;
template <class View> [[nodiscard]] const ViewNodes& NodesOf();

// Nodes

namespace detail {

/// A node a view declares; it joins its view's list as the view is built.
class ViewNode {
public:
    ViewNode(const ViewNode&) = delete;
    ViewNode& operator=(const ViewNode&) = delete;

    [[nodiscard]] std::string_view Path() const { return path_; }

protected:
    ViewNode(UIView* view, std::string_view path);
    ~ViewNode() = default;

    /// The view's node; null, with the error logged, while the view has none.
    [[nodiscard]] scene::SceneObject* ViewRoot() const;

    UIView& view_;
    std::string_view path_;

private:
    friend class ui::UIView;
    template <class View> friend const ViewNodes& ui::NodesOf();

    virtual void Forget() = 0;
    virtual void Describe(ViewNodes& nodes) const = 0;

    ViewNode* next_ = nullptr;
};

} // namespace detail

/// An E_ or EG_ node: the component T of the node at the path (or the node's transform, for a kind of
/// transform such as a group's rect transform).
template <class T> class ENode final : public detail::ViewNode {
public:
    ENode(UIView* view, std::string_view path) : ViewNode(view, path) {}

    /// The T, or null (the next call searches again).
    [[nodiscard]] T* operator()() {
        scene::SceneObject* root = ViewRoot();
        if (!root) return nullptr;
        if (T* cached = Cached()) return cached;
        T* found = UIFindHelper::FindDeepChild<T>(*root, path_);
        if constexpr (kIsTransform) {
            cache_ = found ? &found->Owner() : nullptr;
        } else {
            cache_ = found;
        }
        return found;
    }

private:
    // A transform has no handle of its own; its node's stands for it.
    static constexpr bool kIsTransform = std::is_base_of_v<scene::Transform, T>;

    [[nodiscard]] T* Cached() const {
        if constexpr (kIsTransform) {
            scene::SceneObject* node = cache_.Get();
            return node ? node->GetTransformAs<T>() : nullptr;
        } else {
            return cache_.Get();
        }
    }
    void Forget() override { cache_ = {}; }
    void Describe(ViewNodes& nodes) const override {
        nodes.nodes.push_back({path_, scene::TypeOf<T>(), kLayoutName<T>, kIsTransform});
    }

    std::conditional_t<kIsTransform, scene::ObjectRef, scene::Ref<T>> cache_;
};

/// An ES_ node: the root of a nested sub-widget W, made on first use.
template <class W> class ESNode final : public detail::ViewNode {
public:
    ESNode(UIView* view, std::string_view path) : ViewNode(view, path) {}

    /// The widget, the same one on every call while it lives; null only while the view has no node.
    [[nodiscard]] W* operator()();

private:
    void Forget() override {
        if (W* widget = widget_.Get()) widget->Dispose();
        widget_ = {};
    }
    void Describe(ViewNodes& nodes) const override { nodes.widgets.push_back({path_, &NodesOf<typename W::ViewType>}); }

    framework::EntityRef<W> widget_;
};

// The view

/// What takes back a node that a pool lent to a view, once the view is done with it.
using NodeReturn = std::function<void(scene::SceneObject& node)>;

class UIView : public framework::Entity, public framework::IDestroy {
public:
    /// The node the view is bound to; the paths of its nodes are below it.
    scene::ObjectRef uiTransform;

    [[nodiscard]] scene::SceneObject* UITransform() const { return uiTransform.Get(); }

    /// Binds the view to `node`. Binding it to another node than its own first forgets every node found
    /// under the old one and disposes the nested widgets, so that nothing found there is written through the
    /// new binding (a list item moved to another cell shows its own row, not the cell's last one).
    void Bind(scene::SceneObject* node);
    /// Binds the view to a node a pool lent it; `giveBack` takes the node back when the view is destroyed or
    /// bound elsewhere.
    void BindLent(scene::SceneObject& node, NodeReturn giveBack);
    /// Forgets every node, disposes the nested widgets, hands a lent node back and lets go of uiTransform:
    /// what destroying the view does.
    void DestroyWidget();

protected:
    UIView() = default;

private:
    friend class detail::ViewNode;
    template <class View> friend const ViewNodes& NodesOf();

    void ForgetNodes();
    void GiveBack();

    detail::ViewNode* firstNode_ = nullptr;
    detail::ViewNode* lastNode_ = nullptr;
    NodeReturn giveBack_;
};

/// The nodes a view class binds, read once off a view built for the purpose.
template <class View> const ViewNodes& NodesOf() {
    static const ViewNodes nodes = [] {
        const std::shared_ptr<View> view = framework::Entity::Create<View>();
        ViewNodes described;
        for (const detail::ViewNode* node = view->firstNode_; node; node = node->next_)
            node->Describe(described);
        return described;
    }();
    return nodes;
}

// Widgets

/// A sub-widget entity whose view is a V, added to it as a component.
template <class V> class UIWidget : public framework::Entity {
public:
    using ViewType = V;
    /// Null only before the view is added (AddWidget adds it at once).
    [[nodiscard]] V* View() const { return GetComponent<V>(); }
};

/// A new sub-widget W, a child of `parent`, with its view bound to `node` (which may be null).
template <class W> W& AddWidget(framework::Entity& parent, scene::SceneObject* node) {
    W& widget = parent.AddChild<W>();
    widget.template AddComponent<typename W::ViewType>(node);
    return widget;
}

template <class W> W* ESNode<W>::operator()() {
    scene::SceneObject* root = ViewRoot();
    if (!root) return nullptr;
    if (W* widget = widget_.Get()) return widget;
    W& made = AddWidget<W>(view_, UIFindHelper::FindDeepChild(*root, path_));
    widget_ = made;
    return &made;
}

// Registration

/// Binds a view to the node it is added with.
template <class View> class UIViewAwakeSystem final : public framework::AwakeSystem<View, scene::SceneObject*> {
protected:
    void Awake(View& self, scene::SceneObject* const& node) override { self.Bind(node); }
};

template <class View> class UIViewDestroySystem final : public framework::DestroySystem<View> {
protected:
    void Destroy(View& self) override { self.DestroyWidget(); }
};

/// Lists a view class's systems: bound to the node it is added with, forgetting its nodes when destroyed.
template <class View> void AddView(framework::ClassList& classes) {
    static_assert(std::is_base_of_v<UIView, View>, "a view derives from UIView");
    classes.AddSystem<UIViewAwakeSystem<View>>();
    classes.AddSystem<UIViewDestroySystem<View>>();
}

} // namespace ui
