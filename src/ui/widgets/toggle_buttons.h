#pragma once

#include <string>

#include "ui/widgets/scale_button.h"

namespace vh {

/// A button with two states. It flips at the press, so its handler already sees the new state, and
/// it does not grow.
class ToggleButton : public ScaleButton {
public:
    bool getSwitch() const { return on_; }
    void setSwitch(bool on);
    void switchButton(bool on) { setSwitch(on); }

    void selected() override;
    void unselected() override { MenuItemImage::unselected(); }

protected:
    virtual void showState() = 0;

    RefPtr<engine::Node> marker_;

private:
    bool on_ = false;
};

/// A box with a tick, both from picture files.
class MyCheckBox : public ToggleButton {
public:
    /// Null when a file cannot be loaded.
    static MyCheckBox* create(const std::string& boxFile, const std::string& tickFile,
                              Handler handler = {});
    bool init(const std::string& boxFile, const std::string& tickFile, Handler handler);

private:
    void showState() override { marker_->setVisible(getSwitch()); }
};

/// A track whose knob stands on the left while it is on.
class MySwitchButton : public ToggleButton {
public:
    static MySwitchButton* create(const ImageData& track, const ImageData& knob,
                                  Handler handler = {});
    bool init(const ImageData& track, const ImageData& knob, Handler handler);

private:
    void showState() override;
};

}  // namespace vh
