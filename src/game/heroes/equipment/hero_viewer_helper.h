#pragma once

#include <memory>

#include "util/weak_ptr.h"

namespace vh {

class HeroInfoData;
class Reply;

/// The one way to look at another player: it asks the server for his hero and formation, then
/// opens the hero viewer, shows the formation, or starts a trial fight against it. A second call
/// while a question is out cancels the first, and asks nothing.
class HeroViewerHelper : public Trackable {
public:
    enum class Mode { Viewer = 0, Formation = 1, Challenge = 2, Idle = 3 };

    /// The codes of "ViewPlayerInfo".
    static constexpr int kViewed = 48;
    static constexpr int kNotViewable = 49;

    static HeroViewerHelper* getInstance();

    void viewPlayer(int playerId) { ask(playerId, Mode::Viewer); }
    void viewPlayerFormation(int playerId) { ask(playerId, Mode::Formation); }
    void challengePlayer(int playerId) { ask(playerId, Mode::Challenge); }

    Mode getMode() const { return mode_; }
    /// What the last answer showed; it stays valid while a viewer shows it.
    const std::shared_ptr<HeroInfoData>& getViewedData() const { return viewed_; }
    /// At a new login: a question of the old one is forgotten.
    void reset() { mode_ = Mode::Idle; }

private:
    HeroViewerHelper();

    void ask(int playerId, Mode mode);
    void postQueryRequest(Mode mode);
    void onRequestCompleted(const Reply& reply);
    void openViewer();
    void showFormation(bool challenge);

    std::shared_ptr<HeroInfoData> viewed_;
    int playerId_ = -1;
    Mode mode_ = Mode::Idle;
};

}  // namespace vh
