#pragma once

#include "ui/dialogs/message_box_base.h"

// The boxes that bring long news from the server, in a window that scrolls.

namespace vh {

/// An announcement, with OK.
class ServerMessageBox : public MessageBoxBase {
public:
    static ServerMessageBox* showMessage(const std::string& title, const std::string& content,
                                         BoxCallback callback = {});

    bool init(const std::string& title, const std::string& content, BoxCallback callback);

protected:
    WidgetLayout* createRootWidget() override;
};

/// The description of an activity, and when it runs.
class ActivityMessageBox : public MessageBoxBase {
public:
    /// The two ends of the activity, as the player should read them.
    struct Period {
        std::string start;
        std::string end;
    };

    static ActivityMessageBox* showMessage(const std::string& title, const std::string& content,
                                           const Period& period, BoxCallback callback = {});

    bool init(const std::string& title, const std::string& content, const Period& period,
              BoxCallback callback);

protected:
    WidgetLayout* createRootWidget() override;
};

/// Offers a new version: `Ok` is "now" and `Cancel` "later". A forced update has no button for
/// later, but can still be closed.
class UpdateMessageBox : public MessageBoxBase {
public:
    static UpdateMessageBox* showMessage(const std::string& title, const std::string& content,
                                         BoxCallback callback, bool forced);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              bool forced);

protected:
    WidgetLayout* createRootWidget() override;

private:
    engine::MenuItem* addChoice(std::string_view where, std::string_view key, Handler handler);
};

}  // namespace vh
