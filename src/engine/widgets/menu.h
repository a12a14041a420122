#pragma once

#include <optional>

#include "engine/scene/layer.h"

namespace engine {

class MenuItem;

/// A layer that lets one finger press the menu items among its children. The item under the finger
/// when it lifts is activated.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* findItemAt(Vec2 world) const;
    void press(MenuItem* item);
    void letGo();

    WeakPtr<MenuItem> pressed_;
    std::optional<int> finger_;
    bool enabled_ = true;
};

}  // namespace engine
