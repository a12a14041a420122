/*
 * Feeds the hero's stat panels with hand-made pieces whose effects are known, and compares the
 * texts and rows with sums worked out in the test. HeroInfoPanel shows the total of the worn
 * pieces and, beside it, what a candidate or a legend suit would change; HeroDetailPanel does the
 * same as sorted rows with units. The expected values start from the class's numbers at a given
 * level, so they follow the configuration. The last test covers a speech bubble that removes
 * itself.
 */
#include <gmock/gmock.h>

#include "config/battle_configs.h"
#include "config/class_config.h"
#include "engine/text/label.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/heroes/stats/hero_pop_dialog.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using namespace engine;
using Row = HeroInfoPanel::Row;
using Slots = EquipPackData::Slots;

// The ids down to kSplash are keys of an AttrMap; the three numbers after them are item types for
// piece().
constexpr int kHp = 0;
constexpr int kSpeed = 3;
constexpr int kCorrosion = 15;
constexpr int kSplash = 17;
constexpr int kWeapon = 101;
constexpr int kHelmet = 102;
constexpr int kRing = 106;

// The given effects replace whatever the constructor set, so a sum holds exactly the numbers
// written in the test.
std::shared_ptr<ItemEquip> piece(int typeId, AttrMap effects) {
    auto made = std::make_shared<ItemEquip>(typeId);
    made->equipData.effects = std::move(effects);
    return made;
}

// The reference points at the label's own text and changes with the next sync, so it should be
// compared at once.
const std::string& valueOf(const HeroInfoPanel& panel, Row row) {
    return panel.getRow(row)->getValueLabel()->getString();
}

// An empty string means that no change is shown.
const std::string& changeOf(const HeroInfoPanel& panel, Row row) {
    return panel.getRow(row)->getPreviewLabel()->getString();
}

// The class's health at the player's level without equipment; the tests add the pieces' share
// themselves.
float baseHp() {
    const auto* config = BattleConfigs::sharedConfigs().getHeroClassConfig(player().getHeroType());
    return config->atLevel(player().getLevel()).hp;
}

SCREEN_TEST(HeroInfoPanel, ShowsTheHeroAndWhatACandidateWouldChange) {
    logIn(game);
    Node* stage = game.showEmptyScene();
    HeroInfoPanel* panel = HeroInfoPanel::create();
    UIHelper::addNodeAt(stage, panel, Anchor::kLeft);
    HeroDetailPanel* details = HeroDetailPanel::create({380, 460});
    UIHelper::addNodeAt(stage, details, Anchor::kRight);
    const ClassType* hero = player().getHeroType();
    const int level = player().getLevel();

    // Only the left ring is worn; a candidate ring still takes the left ring's place.
    Slots worn;
    worn[0] = piece(kWeapon, {{kHp, 40}, {attr_id::kAttack, 10}});
    worn[EquipPackData::kFirstRingSlot] = piece(kRing, {{kHp, 100}, {kSplash, 5}});
    panel->syncDataWithPreView(hero, level, worn,
                               piece(kRing, {{kHp, 130}, {attr_id::kAttack, 0.6f}, {kSpeed, 1}}));
    details->setDataWithPreView({}, hero, level, worn,
                                piece(kRing, {{kHp, 130}, {kSplash, 12.7f}}));
    game.wait(0.5f);
    game.screenshot("heroes/hero_stats_preview");

    // The value counts just the worn pieces, 40 from the weapon and 100 from the ring. The
    // candidate shows in the change alone: its 130 in place of the ring's 100 makes +30, not +130.
    EXPECT_EQ(valueOf(*panel, Row::Hp), HString::format("%.0f", baseHp() + 140));
    EXPECT_EQ(changeOf(*panel, Row::Hp), "+30");
    EXPECT_EQ(changeOf(*panel, Row::Attack), "") << "a change of 0.6 is no whole change";
    EXPECT_EQ(changeOf(*panel, Row::Speed), "");
    EXPECT_EQ(panel->getRow(Row::Speed)->getValueLabel()->getLabel()->getColor(), ccClorWhite)
        << "one hundredth faster is still the same word";

    const auto& rows = details->getRows();
    ASSERT_EQ(rows.size(), HeroDetailPanel::shownAttributes().size());
    EXPECT_TRUE(std::ranges::is_sorted(rows, sortByValue));
    const auto splash = std::ranges::find(rows, kSplash, &HeroDetailData::id);
    EXPECT_FLOAT_EQ(splash->value, 5);
    // 12.7 from the candidate less 5 from the worn ring; the tolerance absorbs the float error.
    EXPECT_NEAR(splash->change, 7.7f, 0.01f);
    EXPECT_GT(std::ranges::find(rows, kSpeed, &HeroDetailData::id)->value, 0)
        << "the move speed starts from the class's";

    // The tap on a row explains it.
    game.tapText("Splash damage");
    EXPECT_TRUE(game.showsKey("heroinfo_splash_damage_plus_dis"));
    // The row cuts the 7.7 down to 7 and does not round it up to 8.
    EXPECT_TRUE(game.showsText("+7%", details));

    // Hidden, the panel keeps what it showed.
    details->setVisible(false);
    details->setDataWithPreView({}, hero, level, worn, nullptr);
    // Without a candidate the change would drop to 0, so a remaining 7.7 shows that the hidden
    // panel ignored the call.
    EXPECT_NEAR(std::ranges::find(details->getRows(), kSplash, &HeroDetailData::id)->change, 7.7f,
                0.01f);

    panel->syncData(hero, level, worn);
    EXPECT_EQ(changeOf(*panel, Row::Hp), "");
    EXPECT_EQ(panel->getDefenceValue(), std::stoi(valueOf(*panel, Row::Defence)));
}

TEST(HeroInfoPanel, ASuitPreviewLeavesTheRingsOutUnlessItHasThemAndRestoresItsPieces) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    HeroInfoPanel* panel = HeroInfoPanel::create();
    game.scene()->addChild(panel);
    const ClassType* hero = player().getHeroType();
    LengendPackData& legends = *player().getLengendpackData();

    Slots worn;
    worn[1] = piece(kHelmet, {{kHp, 10}});
    worn[EquipPackData::kFirstRingSlot] = piece(kRing, {{kHp, 500}});
    const auto helmet = legends.getLengendItem(2, 2);
    // The level and effects are copied first, because the preview works with the pack's own pieces
    // and has to hand them back unchanged.
    const int helmetLevel = helmet->level;
    const AttrMap helmetAttrs = helmet->equipData.effects;

    panel->syncDataWithLegendEquipData(hero, 30, worn, &legends, 2);
    const auto* config = BattleConfigs::sharedConfigs().getHeroClassConfig(hero);
    // The helmet's 10 counts, but the ring's 500 is left out, as suit 2 brings no ring to compare
    // with it.
    EXPECT_EQ(valueOf(*panel, Row::Hp), HString::format("%.0f", config->atLevel(30).hp + 10));
    EXPECT_EQ(helmet->level, helmetLevel);
    EXPECT_EQ(helmet->equipData.effects, helmetAttrs);

    // The expected sum comes from newly created pieces at the top level, added up part by part, so
    // the player's pack plays no role in it.
    AttrMap suitAtTop;
    for (int part = 1; part <= 5; ++part) {
        auto top = ItemLengendEquip::create(2, part);
        top->setLevel(DataManager::getMaxLevel());
        top->equipData.pushEffect(suitAtTop);
    }
    // The difference is cut to a whole number before it is printed: 240.8 becomes +240, where the
    // format alone would round it to +241.
    EXPECT_EQ(changeOf(*panel, Row::Hp),
              HString::format("%+.0f", static_cast<float>(static_cast<int>(suitAtTop[kHp] - 10))));

    panel->syncDataWithLegendEquipData(hero, 30, worn, &legends, 1);
    // Suit 1 has rings, so the worn ring counts this time: 10 and 500 make 510.
    EXPECT_EQ(valueOf(*panel, Row::Hp), HString::format("%.0f", config->atLevel(30).hp + 510));
}

TEST(HeroDetailPanel, RowsRoundToTenthsAndMoveTheUnitToTheValue) {
    GameDriver game;
    logIn(game);

    AttrMap sums;
    HeroDetailPanel::computeAttriProperties(
        player().getHeroType(), 10, {}, sums,
        piece(kWeapon, {{kCorrosion, -1.26f}, {kSplash, 1.26f}}));
    // The result fits adding a half to the tenths and cutting towards zero: -12.6 becomes -12.1
    // and then -12, while 12.6 becomes 13.1 and then 13. So -1.26 gives -1.2 and not -1.3.
    EXPECT_FLOAT_EQ(sums[kCorrosion], -1.2f);
    EXPECT_FLOAT_EQ(sums[kSplash], 1.3f);

    // Some rows show whole numbers cut towards zero, 12.7 as 12 and -3.9 as -3, others keep one
    // decimal, 3.25 as 3.2. A zero loses its unit.
    const struct {
        int id;
        float value;
        const char* name;
        const char* text;
    } kCases[] = {
        {kSplash, 12.7f, "Splash damage", "12%"}, {kSplash, 0, "Splash damage", "0"},
        {2, 3.25f, "Attack speed", "3.2%"},       {8, 1.25f, "Reach", "1.2"},  // no unit at all
        {kCorrosion, -3.9f, "Corrosion", "-3"},
    };
    for (const auto& [id, value, name, text] : kCases) {
        std::string shownName;
        std::string shownValue;
        HeroDetailItem::getNameValue({id, value}, shownName, shownValue);
        EXPECT_EQ(shownName, name) << id;
        EXPECT_EQ(shownValue, text) << id << " at " << value;
    }
}

SCREEN_TEST(HeroPopDialog, SpeaksAMomentAndGoes) {
    game.showEmptyScene();
    HeroPopDialog* bubble = HeroPopDialog::create();
    // A weak pointer does not keep the bubble alive and turns false once it is freed. The raw
    // pointer must not be used after that.
    const WeakPtr<HeroPopDialog> alive = bubble;
    game.scene()->addChild(bubble);
    bubble->setPosition({120, 300});
    EXPECT_TRUE(game.showsKey("no_signature"));
    bubble->setString("Steel sings tonight.");
    bubble->toNormal();
    game.wait(0.5f);
    game.screenshot("heroes/hero_pop_dialog");
    EXPECT_TRUE(game.showsText("Steel sings tonight."));

    // Together with the half second above this makes two seconds, by which time the bubble has
    // removed itself.
    game.wait(1.5f);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace vh::test
