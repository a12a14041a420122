#pragma once

#include <vector>

#include "ui/effects/anim_item.h"

namespace engine {
class Node;
}

namespace vh {

class CampGround;
class CampPage;
class CountdownBoard;
class SetLayoutController;
class SetLayoutScene;

/// The page of the defence that other players meet. It holds the formation editor, and shows
/// fences and a countdown for as long as the camp is protected, or a summoned boss stands guard.
class CampFormation : public Trackable {
public:
    /// The grave that a lost defence leaves. The protection that follows waits for it to fly off.
    enum class Grave { None, Lying, Flying };

    static constexpr int kFieldBoardTag = 1113;

    /// Whether the player is too new to be attacked.
    static bool isRookie();

    CampFormation(CampGround& ground, int page);
    ~CampFormation();

    void update(float dt);
    void leaveThisPage() {}

    // The editor

    /// Null until the camp has been entered.
    SetLayoutController* getEditor() const;
    void setDefenceSoliderVisible(bool visible);
    bool isPrepareUINoShow() const;
    /// Whether a soldier is being dragged.
    bool isSetlayouting() const;
    /// For a tap that hit no soldier. True if it was on the boss's picture.
    bool tapBossIcon(engine::Vec2 location);

    // The protection

    void showDefenceProtect(bool show);
    void showDefenceProtectAlpha(float alpha);
    AnimItem* getFieldBoard() const { return fieldBoard_; }
    CountdownBoard* getBoard() const { return board_; }

private:
    static constexpr int kNoBoss = 0;

    void addDecorations(const CampPage& page);
    void followEditor();
    void showBoards(bool show);
    bool isProtected() const;

    void updateBoss(int bossType);
    void showBossDefence(int bossType);
    void updateProtection();
    void awaitGrave();
    void updateFadeIn(float dt);

    CampGround& ground_;
    RefPtr<SetLayoutScene> editorScene_;
    std::vector<RefPtr<engine::Node>> fences_;
    RefPtr<CountdownBoard> board_;
    RefPtr<AnimItem> fieldBoard_;

    bool wasRookie_ = isRookie();
    int shownBossType_ = kNoBoss;
    Grave grave_ = Grave::None;
    bool hasFadedIn_ = false;
    float alpha_ = 1;
};

}  // namespace vh
