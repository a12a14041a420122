#pragma once

#include <string>

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// One row of the settings: a text, a button or a switch.
struct SettingData {
    std::string title;
    std::string value = {};
    Callback<void()> buttonCallback = {};
    Callback<void(bool on)> switchCallback = {};
    bool state = false;
};

struct SettingRows {
    SettingData version;

    SettingData music;
    SettingData soundEffect;
    SettingData notification;
    SettingData country;

    SettingData feedback;
    SettingData account;
    SettingData terms;
    SettingData privacy;
    SettingData language;
    SettingData giftCode;
};

/// Lays the settings' rows out, above the ways to reach the game's makers.
class SettingPanel : public MyWidgetLayer {
public:
    static void menuEmail();
    /// Opens the page whose address is that setting of the application.
    static void openPage(std::string_view setting);

    bool init();
    void setData(const SettingRows& rows);

private:
    void addSwitch(const std::string& name, const SettingData& row);
    void addRowButtons(const SettingRows& rows);
    engine::Node* addRowButton(std::string_view column, int line, const SettingData& row);
    void addContactButtons();
};

}  // namespace vh
