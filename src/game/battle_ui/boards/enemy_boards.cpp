/*
 * Builds the boards that show whom the player faces (another player, a mine's owner or the enemy
 * hero) and the button that asks for a different opponent. A board's init sets up the fixed parts
 * through OpponentBoard::init, which also adds it to the screen; setInfo fills in the rest
 * afterwards. Widgets are found by their names in the layout, so the layout is set before anything
 * is placed. Only the hero's board goes on following its subject, through update.
 */
#include "game/battle_ui/boards/enemy_boards.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "battle/heroes/hero.h"
#include "config/battle_configs.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/items/item_base.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "ui/badges/player_name.h"
#include "ui/badges/xp_level.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMineBoardTag = 1087;
constexpr int kNameWidth = 170;
constexpr int kAmountIconHeight = 23;
constexpr const char* kSpellCells[] = {"spell1", "spell2", "spell3"};

const ImageData& getHeadPicture(const ClassType* type) {
    // Built on each call, so the ClassType pointers are read when a head is asked for and not at
    // start-up.
    const std::pair<const ClassType*, const ImageData*> heads[] = {
        {ClassType::hero_undead_none, &image_ui_enemyhead_undead},
        {ClassType::hero_orc_none, &image_ui_enemyhead_orc},
        {ClassType::boss_blacksmith_lv1, &image_ui_enemyhead_boss_blacksmitch},
        {ClassType::boss_blacksmith_lv2, &image_ui_enemyhead_boss_blacksmitch_lv2},
        {ClassType::boss_orge_lv1, &image_ui_enemyhead_boss_orge},
        {ClassType::boss_orge_lv2, &image_ui_enemyhead_boss_orge_lv2},
        {ClassType::boss_oneeye_lv1, &image_ui_enemyhead_boss_oneeye},
        {ClassType::boss_oneeye_lv2, &image_ui_enemyhead_boss_oneeye_lv2},
        {ClassType::boss_medusa_lv1, &image_ui_enemyhead_boss_medusa},
        {ClassType::boss_medusa_lv2, &image_ui_enemyhead_boss_medusa_lv2},
        {ClassType::boss_deathknight_lv1, &image_ui_enemyhead_boss_deathknight}};

    for (const auto& [owner, picture] : heads) {
        if (owner == type) return *picture;
    }
    // A type that is not in the list, such as that of an ordinary elf hero, ends up here.
    return image_ui_enemyhead_elf;
}

int getShownLevel(const Hero& hero) {
    // On the world boss map a boss takes its level from the player's world boss data; other heroes
    // there still show their own.
    if (MapHelper::fightingID == MapHelper::kMapWorldBossTag && hero.getClassType()->isBoss()) {
        return player().getWorldBossData()->getBossLevelByType(hero.getClassType());
    }
    return hero.getLevel();
}

void fillWith(MyWidgetLayer& board, std::string_view where, Sprite* picture) {
    // Nothing is cleared first: the picture goes over what the widget already holds, as a spell
    // does over its empty cell. A null picture changes nothing.
    if (picture) UIHelper::setScaleAsWidaget(board.widget(where), board.place(where, picture));
}

void showAmount(MyWidgetLayer& board, std::string_view where, const ImageData* icon,
                const std::string& text) {
    ImageNumberPair* amount = ImageNumberPair::create(icon, text);
    amount->setIconScaleByHeight(kAmountIconHeight);

    // Without this, a second setInfo would draw the new amount over the old one.
    board.widget(where)->removeAllChildren();
    board.place(where, amount, Anchor::kLeft);
}

}  // namespace

bool OpponentBoard::init(MyWidgetLayer& screen, std::string_view layout, int tag) {
    // The close button has the corner itself.
    constexpr float kRightMargin = 84;

    // Has to come first, as the root widget and the "exp" widget used next are those of the
    // layout.
    setRootLayout(layout);
    UIHelper::setUIBoardLongboardBackground(getRootWidget());
    level_ = place("exp", XpLevel::create());

    // On a screen 1000 wide, a board 250 wide starts at x 666 and ends at 916, which leaves 84 for
    // the close button.
    setPosition(UIHelper::getVisibleWidth() - kRightMargin - getWidth(),
                UIHelper::getVisibleHeight() - getHeight());
    screen.addChild(this, 0, tag);
    return true;
}

void OpponentBoard::setEnemy(const std::string& name, const std::string& country, int level) {
    // The name is made anew on each call and so must be cleared, while the level badge from init
    // is kept and only given a new number.
    widget("name")->removeAllChildren();
    place("name", PlayerName::create(name, {.country = country, .maxWidth = kNameWidth}),
          Anchor::kLeft);
    level_->setLevel(image_enemylevel, level);
}

// Another player

EnemyInfoBoard* EnemyInfoBoard::create(MyWidgetLayer* screen) {
    // The screen is dereferenced at once, so it must not be null. The same holds for the other
    // boards.
    return engine::create<EnemyInfoBoard>(*screen);
}

bool EnemyInfoBoard::init(MyWidgetLayer& screen) {
    OpponentBoard::init(screen, "enemy_player_board", PrepareUI::kEnemyBoardTag);

    addLabel("win", tr("win"), 18, Anchor::kRight);
    addLabel("lose", tr("lose"), 18, Anchor::kRight);
    return true;
}

void EnemyInfoBoard::setInfo(const std::string& name, int level, int coins, int winMedals,
                             int loseMedals, const std::string& country) {
    setEnemy(name, country, level);
    showAmount(*this, "coin", &image_ui_item_coin, std::to_string(coins));
    // Both medal counts are expected without a sign, which the format adds: a loss of 12 is passed
    // as 12 and shown as "-12".
    showAmount(*this, "winMetal", &image_ui_item_medal, HString::format("+%d", winMedals));
    showAmount(*this, "loseMetal", &image_ui_item_medal, HString::format("-%d", loseMedals));
}

// A mine's owner

EnemyMineInfoBoard* EnemyMineInfoBoard::create(MyWidgetLayer* screen) {
    return engine::create<EnemyMineInfoBoard>(*screen);
}

bool EnemyMineInfoBoard::init(MyWidgetLayer& screen) {
    OpponentBoard::init(screen, "enemy_mine_board", kMineBoardTag);

    addLabel("caption", tr("mine_fightplayer_rewards"), 18, Anchor::kLeft);
    return true;
}

void EnemyMineInfoBoard::setInfo(const std::string& name, int level, int mineId, int mineType,
                                 const std::string& country) {
    setEnemy(name, country, level);

    const MineDataManage& mines = *MineDataManage::sharedManager();
    const MineTypeConfig* config = mines.getMineConfig().queryMineConfigByType(mineType);
    const auto mine = mines.getMineDataByMineId(mineId);
    // The name and level are already up to date here; if the type's config or the mine is missing,
    // only the reward is left as it was.
    if (!config || !mine) return;

    const ImageData* product = ItemBase::getImageDataByT0T1T2(config->product, false);
    // The cast drops the fraction: 150 in the mine at a rate of 0.25 is 37.5, shown as "+37".
    const int amount = static_cast<int>(mine->productCount * mines.getMineConfig().robbedRate);
    // "coin" is just the name of the cell: the icon is that of the mine's own product.
    if (product) showAmount(*this, "coin", product, HString::format("+%d", amount));
}

// The hero on the field

EnemyHeroInfoBoard* EnemyHeroInfoBoard::create(MyWidgetLayer* screen) {
    return engine::create<EnemyHeroInfoBoard>(*screen);
}

bool EnemyHeroInfoBoard::init(MyWidgetLayer& screen) {
    OpponentBoard::init(screen, "enemy_hero_board", kNoTag);

    UIHelper::setUIBoardDown(widget("health"));
    bar_ = place("health", ResourceDataHelper::createSpirte(image_ui_process_red), Anchor::kRight);
    // Taken while the bar is whole, since update cuts every later width from this rectangle.
    fullBar_ = bar_->getTextureRect();
    // Scaled once, at full width. A narrower part of the texture then gives a shorter bar, and the
    // right anchor keeps its right end in place.
    UIHelper::setScaleAsWidaget(widget("health"), bar_);

    for (const char* cell : kSpellCells) {
        fillWith(*this, cell, ResourceDataHelper::createSpirte(image_ui_battle_enemyspellboard));
    }
    return true;
}

void EnemyHeroInfoBoard::setInfo(const Hero* hero, const std::string& name,
                                 const std::string& country) {
    // The hero is not owned and update reads it while the board is visible, so it must outlive
    // that use or be replaced by another setInfo, with null if there is none.
    hero_ = hero;
    setVisible(hero != nullptr);
    if (!hero) return;

    setEnemy(name, country, getShownLevel(*hero));
    fillWith(*this, "head", ResourceDataHelper::createSpirte(getHeadPicture(hero->getClassType())));
    // Creeps are told by their name, so the caller has to pass the same translated text for their
    // scrolls to go unmarked.
    showSpells(name != tr("creeps"));
}

void EnemyHeroInfoBoard::showSpells(bool markScrolls) {
    const HeroInfo& info = hero_->getHeroInfo();
    size_t shown = 0;

    // The list is flat, two numbers to a spell with the id first: pair 1 has its id at index 2. A
    // leftover number at the end is ignored, as 5 numbers make 2 pairs.
    for (size_t pair = 0; pair < info.spells.size() / 2 && shown < std::size(kSpellCells); ++pair) {
        const int id = info.spells[2 * pair];
        const SpellConfig* spell = BattleConfigs::sharedConfigs().getSpellConfig(id);
        // A skipped spell uses up no cell, so the pictures stay side by side. That is why `shown`
        // and `pair` are counted apart.
        if (!spell || !spell->isPositive()) continue;

        fillWith(*this, kSpellCells[shown++],
                 ResourceDataHelper::getItemUISprite(id, markScrolls && info.isScrollPair(pair)));
    }

    // The board swells to 1.15 and back only when all three cells have been filled.
    if (shown == std::size(kSpellCells))
        runAction(sequence(scaleTo(0.2f, 1.15f), scaleTo(0.1f, 1)));
}

void EnemyHeroInfoBoard::update(float) {
    if (!isVisible() || !hero_) return;
    // Once hidden, the board returns early above on later frames, and stays hidden until setInfo
    // shows it again.
    if (!hero_->isAlive()) return setVisible(false);

    const float fullHealth = hero_->getHp_Orginal();
    Rect part = fullBar_;
    // 300 of 400 health leaves 0.75 of the full width. Health above the full value is capped at
    // the whole bar, and a full value of 0 gives an empty bar in place of a division by zero.
    part.size.width *= fullHealth > 0 ? std::min(hero_->getHp_Real() / fullHealth, 1.0f) : 0;
    bar_->setTextureRect(part);
}

// Another opponent

ChangePlayerButton* ChangePlayerButton::create(MyWidgetLayer* screen) {
    auto* face = engine::create<MyWidgetLayer>();
    // The face is only the button's picture, so it takes no touches of its own.
    face->enableTouch(false);
    face->setRootLayout("lefttop_layout");
    UIHelper::setUIBoardLongboardBackground(face->getRootWidget());

    fillWith(*face, "random", ResourceDataHelper::createSpirte(image_ui_button_random));
    face->addLabel("text", tr("change_player"), 20, Anchor::kLeft);
    // The price is read once, here; a later change of cost does not reach this button.
    showAmount(*face, "cost", &image_ui_item_coin,
               std::to_string(player().getPvpChangePlayerCost()));

    auto* button = engine::create<ChangePlayerButton>(static_cast<Node*>(face));
    // Half the face's width from the left and half its height below the top, which puts the button
    // in the top left corner, across from the enemy's board.
    button->setPosition(face->getWidth() / 2, UIHelper::getVisibleHeight() - face->getHeight() / 2);
    screen->addButtonToSelf(button, 0, PrepareUI::kChangePlayerTag);
    return button;
}

}  // namespace vh
