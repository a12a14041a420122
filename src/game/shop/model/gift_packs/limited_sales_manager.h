#pragma once

#include <optional>
#include <string>

#include "util/weak_ptr.h"

namespace vh {

class ModalLayer;
class MyScene;
enum class ActivityType;

/// Decides which limited sale or gift pack to put before the player, mostly after lost fights, and
/// records that it was shown.
class LimitedSalesManager : public Trackable {
public:
    static constexpr int fightFailThreshold = 10;

    static LimitedSalesManager* getInstance();

    void reset() { fightFailCount_ = 0; }
    int getFightFailCount() const { return fightFailCount_; }
    void setFightFailCount(int count) { fightFailCount_ = count; }
    // These store the count on the server at once.
    void addFightFailCount(int count);
    void resetFightFailCount();

    /// A stage of the camp's pop-ups. It always asks for the next, now or when its dialog closes.
    void tryPopDialogInCamp();
    /// Null when no dialog opened.
    ModalLayer* openSalesDialog(const std::string& key);
    void finishPopDialog();

    // An offer has been shown: it starts to run, and becomes an activity.
    void setMaterialParam(const std::string& key);
    void setLimiteSuitSalesParam(const std::string& key);
    void setLimiteTroopSalesParam(const std::string& key);
    void postData(const std::string& packId);

    /// The camp and the world map enter themselves here.
    WeakPtr<MyScene> currentScene;
    /// Once in a process is enough.
    bool giftPackShown = false;

private:
    void storeFightFailCount(int count);
    std::optional<std::string> chooseSaleAfterDefeats() const;
    std::optional<std::string> chooseLimitPack() const;
    void startOffer(const std::string& packId, ActivityType kind);

    int fightFailCount_ = 0;
};

}  // namespace vh
