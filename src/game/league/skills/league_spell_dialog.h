#pragma once

#include <memory>
#include <optional>

#include "game/hud/my_camp_dialog.h"
#include "game/league/model/league_spell_type.h"
#include "game/player/model/packs/purse.h"
#include "ui/dialogs/box_result.h"
#include "ui/lists/item_grid.h"

namespace vh {

class LeagueBanner;
class LeagueSpellItem;
class MyLabel;
class MyNumber;
class RectTextButton;
class Reply;
struct NumsInfo;

/// The league's skills: members give coins or zeus for contribution, the leader spends the
/// league's on a skill, and anyone may shorten its upgrade once a day.
class LeagueSpellDialog : public MyCampDialog {
public:
    /// Until the player has looked: the camp and the buttons show a badge.
    static inline bool _hasShowOnce = false;

    bool init();
    void toFadeIn() override;
    void toFadeOut() override;
    void active() override;

    /// Seconds since the server last told the league's upgrades, by the game's clock of the
    /// server's time, which runs on while the game is in the background.
    float getElapsed() const;
    ItemGrid<LeagueSpellItem>* getList() const { return list_; }

    void donateBtnCallback();
    void onUpdateLeagueSpell(LeagueSpellType type, int level);
    void onSpeedupLeagueSpell(LeagueSpellType type);
    /// Also the chat's way to speed the league up. A member put out of the league meanwhile gets
    /// back what it took, and `onPutOut` tells him; without it, a box does.
    static void c2s_spellSpeedup(bool useZeus, Callback<void()> onPutOut = {});

    /// A card's upgrade has run out: the list shows the new level where it stands.
    void reloadList();

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;

    void fillCard(LeagueSpellItem& card, int index);
    void confirmDonateCallback(BoxResult result);
    void c2s_DonateLeague();
    void s2c_DonateLeague(const Reply& reply);
    void confirmUpdateSpellCallback(BoxResult result);
    void postUpdateLeagueSpell();
    void c2s_showLeagueInfo();
    void s2c_showLeagueInfo(const Reply& reply);
    void restoreContribution();
    void leaveLeague();

    double toldAt_ = 0;
    ItemGrid<LeagueSpellItem>* list_ = nullptr;
    LeagueBanner* banner_ = nullptr;
    MyLabel* name_ = nullptr;
    MyNumber* wealth_ = nullptr;
    MyNumber* ownContribution_ = nullptr;
    RectTextButton* donateButton_ = nullptr;
    MyLabel* outsideLabel_ = nullptr;

    std::shared_ptr<NumsInfo> donation_;
    LeagueSpellType upgradeType_ = LeagueSpellType::MemberCount;
    int upgradeLevel_ = 0;

    // What a donation comes to, once the server agrees.
    std::optional<Purse> pendingPurse_;
    int pendingContribution_ = 0;
    int pendingCoinsDonated_ = 0;
    int contributionBefore_ = 0;
};

}  // namespace vh
