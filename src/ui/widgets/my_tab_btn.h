#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace vh {

class ImageData;
class MyLabel;
class MyToggleTab;

/// One tab of a `MyToggleTab`, with a text or an icon. It is larger while it is active.
class MyTabBtn : public engine::Node {
public:
    /// The function takes the bar (as a `Node*` too), or nothing.
    using Handler = Callback<void(MyToggleTab*)>;

    bool init(MyToggleTab* bar, const std::string& text, Handler handler);
    bool init(MyToggleTab* bar, engine::Sprite* icon, Handler handler);

    const Handler& getSelector() const { return handler_; }
    engine::Sprite* getIcon() const { return icon_; }

    void setActivated(bool active);
    void showNotify(bool show);
    bool isNotifyShown() const;

    // A tab shows either its text or its icon.
    void setString(const std::string& text);
    void setIcon(const ImageData& image);
    void setIcon(engine::SpriteFrame* frame);

    bool hitTest(engine::Vec2 point) const;

private:
    void initBoards(MyToggleTab* bar, Handler handler, engine::Size activeSize,
                    engine::Size inactiveSize);
    void switchToIcon();
    void placeFace();
    void playActiveEffect(bool active);

    WeakPtr<MyToggleTab> bar_;
    Handler handler_;
    RefPtr<engine::Node> activeBoard_;
    RefPtr<engine::Node> inactiveBoard_;
    RefPtr<MyLabel> label_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<engine::Sprite> badge_;
    bool active_ = false;
};

}  // namespace vh
