/*
 * Turns a map object into a title and a text, and shows both as one page that scrolls inside a
 * frame. describe picks the words, makePage stacks them, and init hands the page to the panel. The
 * object is read only while init runs, and the board keeps no reference to it.
 */
#include "game/map_ui/boards/map_item_desc_board.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/map_item_type.h"
#include "game/map/buildings/map_camp.h"
#include "game/map/buildings/map_league_spell.h"
#include "ui/lists/scroll_panel.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFirstLeagueSpell = 600;
constexpr int kLastLeagueSpell = 611;
constexpr float kTextGap = 10;

struct Description {
    // These words show when an object is neither of a listed type, nor a league spell within the
    // id range, nor a MapCamp.
    std::string title = "none";
    std::string text = "none";
};

Description describe(const MapItemForHeroAction& object) {
    using Type = MapItemType;

    const int kind = object.getItemType()->id();
    for (const Type* type : {Type::camp, Type::teleporter, Type::barrack, Type::pumpkin_store,
                             Type::pumpkin_task, Type::random_gate, Type::lighthouse, Type::mirror,
                             Type::restzone, Type::information, Type::PvPplayer}) {
        if (type->id() != kind) continue;

        // The strings are found by the type's name: a type named "mirror" reads "md_mirror_name"
        // and "md_mirror_dis". A type added to the list above needs both strings.
        const std::string key = "md_" + std::string(type->name());
        return {tr(key + "_name"), tr(key + "_dis")};
    }

    const int id = object.getID();
    const bool isSpell =
        kind == Type::league_war_spell1->id() || kind == Type::league_war_spell2->id();
    // Both ends count, so 600 and 611 are spells. A spell object with any other id goes on to the
    // camp test below.
    if (isSpell && id >= kFirstLeagueSpell && id <= kLastLeagueSpell) {
        return {tr("league_war_spell_tile"), MapLeagueSpell::getSpellDescr(id)};
    }

    Description description;
    // Objects of a listed type have returned by now, so this serves just those camps whose type is
    // not in the list. getDesc writes into the two defaults.
    if (const auto* camp = dynamic_cast<const MapCamp*>(&object)) {
        camp->getDesc(description.title, description.text);
    }
    return description;
}

Node* makePage(const Description& description, float width) {
    Node* title = MyLabel::create(description.title, ccFontName, 24);
    Node* text =
        MyLabel::create(description.text, ccFontName, 20, {width, 0}, TextAlignment::Center);

    Node* page = create<Node>();
    // One gap lies below the text and the other between text and title. With a title 30 high and a
    // text 100 high the page is 150: the text fills 10 to 110 and the title 120 to 150.
    page->setContentSize({width, title->getHeight() + 2 * kTextGap + text->getHeight()});
    UIHelper::addNodeAt(page, title, Anchor::kTop);
    UIHelper::addNodeAt(page, text, Anchor::kBottom);
    text->setPositionY(kTextGap);
    return page;
}

}  // namespace

bool MapItemDescBoard::init(const MapItemForHeroAction& object) {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("map_item_desc");
    // Our board is a plain frame of 261 x 81: it stretches from its middle, not along a header.
    UIHelper::setBackground(getRootWidget(), image_ui_mapenemyboard, {130, 40, 1, 1});

    Node* frame = widget("content");
    auto* panel = create<ScrollPanel>(frame->getContentSize());
    frame->addChild(panel);
    addInput(panel);
    panel->show(makePage(describe(object), frame->getWidth()));
    return true;
}

bool MapItemDescBoard::onTouchBegan(const Touch& touch) {
    // The base still handles the touch, but its answer is dropped: the board claims whatever falls
    // within its bounds, even where the base finds nothing to press.
    MyWidgetLayer::onTouchBegan(touch);
    return hitTest(touch.getLocation());
}

}  // namespace vh
