/*
 * Draws one skill as a card and runs the countdown of its upgrade. setData ties the card to a
 * dialog and a type, refresh reads the league's data and picks one state, and contralShow turns
 * that state into visible parts. While its skill is upgrading, the card is updated frame by frame;
 * when the time is up it finishes the upgrade in the local data and has the dialog refresh the
 * list. The skill is looked up by type each time, so the card holds no copy that could go stale.
 */
#include "game/league/skills/league_spell_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/league/model/league_config.h"
#include "game/league/model/league_manager.h"
#include "game/league/skills/league_spell_dialog.h"
#include "ui/bars/progress_bar.h"
#include "ui/effects/anim_item.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kUnlearned{166, 166, 166};
constexpr int kArrowZ = 9999;

LeagueData& myLeague() {
    return leagues().getMyLeague();
}

}  // namespace

bool LeagueSpellItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("league_spell_item");
    UIHelper::setBackground(getRootWidget(), "achievement_item_bg", {70, 70, 1, 1});
    UIHelper::setBackground(widget("desc"), "achivemet_desc_bg", {30, 30, 1, 1});
    UIHelper::setBackground(widget("level_bg"), "ui_tinyboard", {10, 10, 1, 1});

    icon_ = place("icon", engine::create<Sprite>());
    name_ = addLabel("title", "", 24);
    level_ = addLabel("level_bg", "0", 22);
    // Inside the bubble's rounded edges.
    description_ = addText("desc_text", "", 20);
    description_->setColor(ccClorGray);
    status_ = addLabel("upgrade_label", "", 24);
    cost_ = place("honor", ImageNumberPair::create(&image_league_contribution_little, "0"));
    progress_ = MyProgress::addToParent(widget("progress"), image_ui_process_green, 100);
    time_ = addLabel("time", "", 20);

    // Both buttons take the same place in the layout, and contralShow shows at most one. The level
    // is read at the press and not when the button is made, so a skill at level 3 asks for 4.
    upgrade_ = addTextButton("btn", tr("update"), {this, [this] {
                                                       LeagueSpellDialog* dialog = dialog_.get();
                                                       const LeagueSpellData* spell = skill();
                                                       if (dialog && spell)
                                                           dialog->onUpdateLeagueSpell(
                                                               type_, spell->level + 1);
                                                   }});
    speedup_ =
        addTextButton("btn", tr("speedup"), {this, [this] {
                                                 LeagueSpellDialog::_hasShowOnce = true;
                                                 if (LeagueSpellDialog* dialog = dialog_.get()) {
                                                     dialog->onSpeedupLeagueSpell(type_);
                                                 }
                                             }});
    upgrade_->setVisible(false);
    speedup_->setVisible(false);
    return true;
}

LeagueSpellItem::~LeagueSpellItem() = default;

// Points into the league's live data, so use it at once and do not keep it; null if the league has
// no such skill.
const LeagueSpellData* LeagueSpellItem::skill() const {
    return myLeague().findSpell(type_);
}

void LeagueSpellItem::setData(LeagueSpellDialog* dialog, LeagueSpellType type) {
    dialog_ = dialog;
    type_ = type;
    // showCountdown can stop the updates while display_ still says Upgrading. Unknown makes
    // contralShow schedule them again if the skill is upgrading.
    display_ = Display::Unknown;
    refresh();
}

void LeagueSpellItem::refresh() {
    const LeagueSpellData* spell = skill();
    if (!spell) return;

    const std::string key = HString::format("ui_league_spell_%d", static_cast<int>(type_));
    if (const ImageData* picture = ResoureManage::sharedManager()->findImage(key)) {
        ResourceDataHelper::createSpirte(picture, icon_);
    }
    name_->setString(spell->name);
    description_->setString(spell->description);
    level_->setString(std::to_string(spell->level));
    cost_->setString(std::to_string(spell->nextCost));
    speedup_->showNotify(!LeagueSpellDialog::_hasShowOnce && myLeague().canBoostSkill);

    const LeagueData& league = myLeague();
    // The order decides. The skill's own upgrade comes first, then one of another skill, which
    // blocks this one. The top level comes before the price, so level 5 of 5 is Topmost however
    // little the league has. A contribution of 800 at a cost of 800 is enough.
    if (leagues().isSkillUpgrading(type_)) {
        contralShow(Display::Upgrading);
    } else if (!league.skillUpgrades.empty()) {
        contralShow(Display::OtherUpgrading);
    } else if (spell->level >= LeagueConfig::getInstance()->getLevelCount(type_)) {
        contralShow(Display::Topmost);
    } else if (league.contribution < spell->nextCost) {
        contralShow(Display::TooPoor);
    } else {
        contralShow(Display::Upgradable);
    }
}

// OtherUpgrading has neither button nor status text, so such a card shows just its skill and cost.
void LeagueSpellItem::contralShow(Display display) {
    const bool upgrading = display == Display::Upgrading;
    upgrade_->setVisible(display == Display::Upgradable);
    speedup_->setVisible(upgrading);
    progress_->setVisible(upgrading);
    time_->setVisible(upgrading);
    widget("progress")->setVisible(upgrading);

    const char* statusKey = display == Display::TooPoor      ? "honor_not_enough"
                            : display == Display::Upgradable ? "can_update"
                            : display == Display::Topmost    ? "unit_topmost"
                                                             : nullptr;
    status_->setVisible(statusKey != nullptr);
    if (statusKey) status_->setString(tr(statusKey));

    if (upgrading && !arrow_) {
        arrow_ = engine::create<AnimItem>(spine_ui_arrowup);
        if (Skeleton* figure = arrow_->getSkeleton()) {
            figure->setPosition(getContentSize().center());
            addChild(figure, kArrowZ);
        }
        arrow_->changePlayer(AnimItem::kDefaultAni);
    } else if (!upgrading) {
        arrow_ = nullptr;
    }

    const LeagueSpellData* spell = skill();
    // A skill on its way from level 0 to 1 is already drawn in colour; at level 0 without an
    // upgrade it is grey.
    const bool learned = upgrading || (spell && spell->level > 0);
    for (Node* part : {static_cast<Node*>(icon_), static_cast<Node*>(widget("level_bg"))}) {
        part->setColor(learned ? ccClorWhite : kUnlearned);
    }

    if (upgrading && display_ != Display::Upgrading) scheduleUpdate();
    if (!upgrading && display_ == Display::Upgrading) unscheduleUpdate();
    // Set before showCountdown, which can end the upgrade and lead back here through reloadList;
    // set afterwards, it would overwrite the newer state.
    display_ = display;
    if (upgrading) showCountdown();
}

void LeagueSpellItem::update(float dt) {
    if (arrow_) arrow_->update(dt);
    showCountdown();
}

void LeagueSpellItem::showCountdown() {
    // The card of an upgrade that the server has not told of stops counting.
    const std::vector<LeagueSkillUpgradingData>& upgrades = myLeague().skillUpgrades;
    LeagueSpellDialog* dialog = dialog_.get();
    if (upgrades.empty() || !dialog) {
        unscheduleUpdate();
        return;
    }

    const LeagueSkillUpgradingData& upgrade = upgrades.front();
    // Whole seconds elapsed are taken off: 600 told and 12.9 seconds gone leave 588.
    const int remaining = upgrade.remainTime - static_cast<int>(dialog->getElapsed());
    if (remaining <= 0) {
        // Updates stop first, so the upgrade is not finished a second time. After the next call,
        // upgrade must not be read, as it refers into the list of upgrades.
        unscheduleUpdate();
        myLeague().spellUpgradeFinish(upgrade.type);
        return dialog->reloadList();
    }

    time_->setString(convertTime2String(remaining));
    // The bar shows what is left and so runs down: 150 of 600 seconds give 25. A total of 0 gives
    // an empty bar instead of a division by zero.
    progress_->setCur(upgrade.totalTime > 0 ? 100.0f * remaining / upgrade.totalTime : 0);
}

}  // namespace vh
