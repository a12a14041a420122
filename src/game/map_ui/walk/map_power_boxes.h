#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// Offers a refill of action points for zeus, or for healers.
class MapPowerHealthMsgBox : public AutoBaseMessageBox {
public:
    /// `free` is set when the player has taken the way that costs no zeus.
    using Answer = Callback<void(BoxResult, bool free)>;

    static inline WeakPtr<MapPowerHealthMsgBox> s_instance;

    static MapPowerHealthMsgBox* showMessage(int cost, int healers, int owned,
                                             const std::string& text, Answer answer);
    bool init(int cost, int healers, int owned, const std::string& text, Answer answer);

    engine::Node* getHealerNode() const { return member("right_btn"); }
    void healerBtnCallBack();

protected:
    /// Shows the text, and the price on the left button.
    bool initOffer(int cost, const std::string& text, Answer answer);
    void accept(bool free);

private:
    WidgetLayout* createRootWidget() override;

    void pay(int cost);

    Answer answer_;
};

/// Offers a refill for zeus, or some points for inviting friends.
class MapPowerShareMsgbox : public MapPowerHealthMsgBox {
public:
    static MapPowerShareMsgbox* showMessage(int cost, const std::string& text, Answer answer);
    bool init(int cost, const std::string& text, Answer answer);

private:
    void share();
    void shareResult(const std::string& result, const std::string& message);
};

/// Explains where healers come from.
class MapHealerInsureMsgBox : public AutoBaseMessageBox {
public:
    static inline WeakPtr<MapHealerInsureMsgBox> s_instance;

    static MapHealerInsureMsgBox* showMsgBox();
    bool init();

    engine::Node* getOKButon() const { return member("ok_btn"); }
    engine::Node* getCloseButon() const { return member("closeBtn"); }

private:
    WidgetLayout* createRootWidget() override;
};

}  // namespace vh
