#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

/// A message with a tip below it. It has OK and no close button.
class TipsMessageBox : public MessageBoxBase {
public:
    static TipsMessageBox* showMessage(const std::string& title, const std::string& content,
                                       BoxCallback callback, TextAlignment alignment,
                                       const std::string& tip);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              TextAlignment alignment, const std::string& tip);

protected:
    WidgetLayout* createRootWidget() override;
};

/// Shows the step from the player's rank stage to the next. It has OK and no close button.
class RankStageMessageBox : public MessageBoxBase {
public:
    static RankStageMessageBox* showMessage(const std::string& title, int rankStage,
                                            const std::string& tip, BoxCallback callback = {});

    bool init(const std::string& title, int rankStage, const std::string& tip,
              BoxCallback callback);

protected:
    WidgetLayout* createRootWidget() override;

private:
    void addCups(int rankStage);
};

}  // namespace vh
