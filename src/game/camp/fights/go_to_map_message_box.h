#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// Lets the player choose between going on with an old map and starting a new one.
class GoToMapMessageBox : public AutoBaseMessageBox {
public:
    struct Choice {
        std::string caption;
        Callback<void()> action;
    };

    /// From now on it puts the questions that the maps' models ask.
    static void listenForQuestions();

    /// A `zeusCost` above 0 is shown as the price of the right choice.
    static GoToMapMessageBox* showMessage(const std::string& content, Choice left, Choice right,
                                          int zeusCost = 0);
    bool init(const std::string& content, Choice left, Choice right, int zeusCost);

private:
    WidgetLayout* createRootWidget() override;

    void addChoice(const char* button, const char* label, Choice choice);
};

}  // namespace vh
