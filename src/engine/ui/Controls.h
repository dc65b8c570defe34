#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

// The controls that a component declares, each by the `objectName` it has in the template:
//
//     Label title{this, "title"};
//     Button okButton{this, "okButton", &ResultWin::backClicked};
//
// Any node can also be seen as one: `Label(row.find("title")).setText(word)`.

/// Anything with a colour: a `Box`, `Sprite`, `Ring` or `Figure`, or a piece with the same properties.
class Image : public Node {
public:
    using Node::Node;
    explicit Image(const Node& node) : Node(node) {}

    Color color() const;
    void setColor(Color color) const;
    void setAlpha(double alpha) const { setColor(color().withAlpha(alpha)); }
    /// Sets another colour property, such as "borderColor".
    void setColor(const char* property, Color color) const;
    /// The share that is drawn, 0 to 1.
    double fill() const { return get("fill").toDouble(); }
    void setFill(double share) const;
    QString sprite() const { return get("name").toString(); }
    /// A name that does not exist is a fault; one from outside goes through `WinManager::getSprite` first.
    void setSprite(const QString& name) const { set("name", name); }
    /// Of a `Figure`: shares of its size, y up.
    void setPoints(const std::vector<Vec2>& points) const;
};

class Label : public Image {
public:
    /// Where characters are drawn: the anchored position and size that a child of the label needs to cover them.
    struct Area {
        Vec2 position;
        Vec2 size;
    };

    using Image::Image;
    explicit Label(const Node& node) : Image(node) {}

    /// As it was set, tags included.
    QString text() const { return get("text").toString(); }
    /// As it is shown.
    QString plainText() const;
    void setText(const Text& text) const;
    void setNumber(qint64 number) const { setText(QString::number(number)); }
    int fontSize() const { return get("size").toInt(); }
    void setFontSize(int size) const { set("size", size); }
    /// One area for each line that these characters of the plain text touch.
    std::vector<Area> characterAreas(int start, int length) const;
};

/// A `TapArea`, or a piece made of one.
class Button : public Image {
public:
    using Image::Image;
    explicit Button(const Node& node) : Image(node) {}

    template <class Self, class Base, class Result>
    Button(Self* owner, const char* name, Result (Base::*action)(), Presence presence = Presence::Required)
        : Image(owner, name, presence)
    {
        onClick(owner, [owner, action] { (owner->*action)(); });
    }

    /// Adds an action, which runs only while `owner` lives.
    void onClick(const Owner* owner, std::function<void()> action) const { on("clicked", owner, std::move(action)); }
    bool isInteractable() const { return get("interactable").toBool(); }
    void setInteractable(bool interactable) const { set("interactable", interactable); }
    /// The caption of a button piece.
    Label label() const { return Label(find("label")); }
};

/// The `InputField` piece.
class InputField : public Node {
public:
    using Node::Node;

    QString text() const { return get("text").toString(); }
    void setText(const QString& text) const { set("text", text); }
    Label placeholder() const { return Label(find("placeholder")); }
    bool isFocused() const { return get("editing").toBool(); }
    void focus() const { call("beginEditing"); }
    void unfocus() const { call("endEditing"); }

    /// Any change, also one made by `setText`.
    void onChanged(const Owner* owner, std::function<void()> action) const;
    /// The enter key.
    void onSubmit(const Owner* owner, std::function<void()> action) const;
    void onFocusChanged(const Owner* owner, std::function<void()> action) const;
};

/// The `ScrollView` piece.
class ScrollView : public Node {
public:
    using Node::Node;

    /// What scrolls. Its height follows the template's content until `setContentHeight` is called.
    Node content() const;
    double contentHeight() const { return get("contentHeight").toDouble(); }
    void setContentHeight(double height) const { set("contentHeight", height); }
    /// How far the content has moved up: 0 at the top.
    double scrollOffset() const { return get("contentY").toDouble(); }
    /// Kept within the content.
    void setScrollOffset(double offset) const;
    void scrollToEnd() const;
    void onScrolled(const Owner* owner, std::function<void()> action) const;
};

/// A `DragArea`. Positions and distances are in canvas units, y up.
class DragHandle : public Node {
public:
    using Node::Node;
    using Handler = std::function<void(Vec2)>;

    void onDrag(const Owner* owner, Handler begin, Handler move, Handler end) const;
    /// Told how far a finger would have dragged to scroll as much.
    void onWheel(const Owner* owner, Handler action) const;
};

/// A nested component, declared by the name of its node.
template <class T>
class Child : public Ref<T> {
public:
    Child(Component* owner, const char* name, Presence presence = Presence::Required)
        : Ref<T>(Node(owner, name, presence).component<T>())
    {
        if (presence == Presence::Required && !*this)
            throwEmptyRef(typeid(T));
    }
};

/// Every nested component that is a `T`, in the template's order.
template <class T>
class Children : public std::vector<Ref<T>> {
public:
    explicit Children(Component* owner) : std::vector<Ref<T>>(owner->node().componentsInChildren<T>()) {}
};
