#pragma once

#include <vector>

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// A board that points at a node. It keeps the touches on itself; one elsewhere closes it and goes
/// on to what lies there.
class PointingPopup : public MyWidgetLayer {
public:
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Adds a popup to the running scene; null if that has one with the tag already.
    template <class Popup>
    static Popup* addToScene(int zOrder) {
        engine::Node* scene = sceneWithout(Popup::kTag);
        if (!scene) return nullptr;

        Popup* popup = engine::create<Popup>();
        scene->addChild(popup, zOrder, Popup::kTag);
        return popup;
    }

    bool init(int touchPriority);
    void popIn();
    void close();

private:
    static engine::Node* sceneWithout(int tag);
};

/// Explains the thing that was tapped. One shows at a time.
class PopItemDesc : public PointingPopup {
public:
    static constexpr int kTag = 65535;
    static constexpr int kUsualWidth = 480;

    /// The title may be empty.
    static void showDescPop(engine::Node* node, const std::string& title, const std::string& text,
                            int width = kUsualWidth);

    bool init();
    void closeDesPop() { close(); }

private:
    void addTexts(const std::string& title, const std::string& text, int width);
    void pointAt(engine::Vec2 target);
};

/// One button of a `PopItemBtns`; a highlighted one glows, to draw the player to it.
struct PopItemBtnsData {
    std::string caption;
    MyWidgetLayer::Handler handler;
    bool highlight = false;
};

/// The things that can be done with an item, as a column of buttons beside it; the first is at the
/// bottom. One shows at a time, and it stays open after a press until `fadeOut`.
class PopItemBtns : public PointingPopup {
public:
    static constexpr int kTag = 65534;

    static void showBtnsPop(engine::Node* node, const std::vector<PopItemBtnsData>& entries);
    /// The running scene's, or null.
    static PopItemBtns* current();
    static void fadeOut();

    bool init();
    void closeBtnsPop() { close(); }
    const std::vector<RefPtr<RectTextButton>>& getButtons() const { return buttons_; }
    bool isHighlighted(std::size_t index) const {
        return index < highlighted_.size() && highlighted_[index];
    }

private:
    void addButtons(const std::vector<PopItemBtnsData>& entries);
    static void addGlow(RectTextButton& button);
    void pointAt(engine::Vec2 target);

    std::vector<RefPtr<RectTextButton>> buttons_;
    std::vector<bool> highlighted_;
};

}  // namespace vh
