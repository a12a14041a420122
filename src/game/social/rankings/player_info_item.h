#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class PlayerName;

/// The player's information: race, name, id, league, level and experience, what the next level
/// opens, and the signature that other players read, which a tap lets him write.
class PlayerInfoItem : public MyWidgetLayer, public engine::EditBoxDelegate {
public:
    static PlayerInfoItem* create() { return engine::create<PlayerInfoItem>(); }
    bool init();

    /// Stores the new signature and tells the server.
    static void postSignature(const std::string& text);

    InputLayer* getInputLayer() const { return inputLayer_; }
    engine::EditBox* getEditBox() const { return editBox_; }
    engine::TtfLabel* getSignatureLabel() const { return label_; }

    bool hitTest(engine::Vec2 point) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void addCaptions();
    void addNextUnlocks();
    void showSignature();
    void showSignatureText(const std::string& text);

    RefPtr<InputLayer> inputLayer_;
    RefPtr<PlayerName> name_;
    RefPtr<engine::EditBox> editBox_;
    RefPtr<engine::TtfLabel> label_;
    bool editing_ = false;
    bool moved_ = false;
};

}  // namespace vh
