#pragma once

#include "ui/builder/auto_base_dialog.h"
#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// The four kinds of fight behind the fight button of the camp and of the world map: other
/// players, the arena, the boss rush and the mines. Each opens with a world map.
class GoToFightDialog : public AutoBaseDialog {
public:
    /// `owner` is the camp's heads-up display, or anything else on the world map.
    static GoToFightDialog* create(engine::Node* owner) {
        return engine::create<GoToFightDialog>(owner);
    }
    ~GoToFightDialog() override;
    bool init(engine::Node* owner);

    /// Null when the document has no such node. The guide points at them.
    engine::Node* getNodeByName(std::string_view name) const;

    void toFadeIn() override;
    void toFadeOut() override;

    /// For the guide's steps, which answer for the player.
    void confirmToArena(BoxResult result);
    void confirmToBossRush(BoxResult result);
    void mineBtnCallback() { startMines(); }

private:
    enum class Kind { Pvp, Arena, BossRush, Mines };
    struct Choice;

    WidgetLayout* createRootWidget() override;

    void arrangeWithoutMines();
    void addChoice(const Choice& choice);
    void fillPvpLabel();

    void choose(const Choice& choice);
    void startPvp();
    void startMines();
    void onPvpInfoChanged();
    void goToSpecialMap(int mapId, bool isBossRush);

    engine::Node* owner_ = nullptr;
    bool fromMap_ = false;
};

/// A title and a text, for the information buttons of the fight chooser.
class WarSceneInfoMessageBox : public AutoBaseMessageBox {
public:
    static WarSceneInfoMessageBox* showMessage(const std::string& title, const std::string& text);
    bool init(const std::string& title, const std::string& text);

private:
    WidgetLayout* createRootWidget() override { return loadDocument("mg_warscene_info"); }
};

}  // namespace vh
