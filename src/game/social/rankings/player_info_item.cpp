/*
 * Builds a panel of the player's own details and lets a tap on the signature turn it into an edit
 * field. The captions and the next level's unlocks are laid out at once in init(), while the
 * signature part is built half a second later by an action, so the touch code has to work before
 * the edit box exists. From then on a label and an edit box share one widget: a touch swaps the
 * label for the box, and editBoxReturn() swaps them back after posting a changed text. Both are
 * filled from the signature stored in the player's model.
 */
#include "game/social/rankings/player_info_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/open_spell.h"
#include "game/player/model/play_info_data.h"
#include "ui/badges/player_name.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCaptionSize = 24;
constexpr float kValueSize = 20;
constexpr int kMaxSignature = 100;
/// The colour of the names on the hero boards.
constexpr Color3 SELECT_HERO_NAME_COLOR{125, 98, 87};
constexpr float kTapStep = 10;

// Matches by address against the three classes listed here; for another class it returns null and
// init() places no portrait.
const char* portraitOf(const ClassType* hero) {
    if (hero == ClassType::hero_orc_none) return "image/spIcon/playinfo_orc.png";
    if (hero == ClassType::hero_undead_none) return "image/spIcon/playinfo_undead.png";
    if (hero == ClassType::hero_elf_none) return "image/spIcon/playinfo_elf.png";
    return nullptr;
}

// The scale is set on the picture alone, so the board keeps its own size: unit pictures come in at
// 0.6, spell pictures at 1.
Sprite* onBoard(Sprite* content, float scale) {
    Sprite* board = ResourceDataHelper::createSpirte(image_ui_button_middleboard);
    content->setScale(scale);
    UIHelper::addNodeToCenter(board, content);
    return board;
}

}  // namespace

bool PlayerInfoItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("playinfo_item");
    if (const char* portrait = portraitOf(player().getHeroType())) {
        place("hero_icon", engine::create<Sprite>(std::string(portrait)));
    }
    addCaptions();
    addNextUnlocks();

    inputLayer_ = InputLayer::create(this);
    // The edit box and the label are null until this fires. hitTest() checks for the box, so
    // earlier touches go to the base class.
    runAction(sequence(delay(0.5f), call({this, [this](Node*) { showSignature(); }})));
    return true;
}

void PlayerInfoItem::addCaptions() {
    addLabel("t_name", tr("name_colon"), kCaptionSize, Anchor::kRight);
    addLabel("t_id", tr("_id"), kCaptionSize, Anchor::kRight);
    addLabel("t_alliance", tr("league_colon"), kCaptionSize, Anchor::kRight);

    name_ = place(
        "desc_name",
        PlayerName::create(
            player().getUserName(),
            {.fontSize = kValueSize, .country = player().getPlayerCountry(), .maxWidth = 120}),
        Anchor::kLeft);
    addLabel("desc_id", HString::format("%d", player().getPlayerId()), kValueSize, Anchor::kLeft);
    // getMyLeague() is asked only when the player is in a league.
    const bool inLeague = leagues().isInLeague();
    addLabel("desc_alliance", inLeague ? leagues().getMyLeague().name : tr("no_join_union"),
             kValueSize, Anchor::kLeft);

    const int level = player().getLevel();
    // At level 7 with 120 of 300 experience the numbers read 7 and 120/300, each after its
    // translated caption.
    addLabel("level",
             HString::format("%s%d   %s%d/%d", tr("level_colon"), level, tr("exp_colon"),
                             player().getXp(), ItemConfigs::sharedConfigs().getMaxHeroXp(level)),
             kValueSize, Anchor::kLeft);
}

void PlayerInfoItem::addNextUnlocks() {
    const int next = player().getLevel() + 1;
    if (next >= DataManager::getMaxLevel()) return;

    bool shown = false;
    if (const UnitOpenConfig* unit = player().getOpenUnitByLevel(next)) {
        if (Sprite* picture = ResourceDataHelper::createUnitClassSprite(unit->getClassType())) {
            place("army", onBoard(picture, 0.6f));
            shown = true;
        }
    }
    const OpenSpell spell = getOpenSpellIDByLevel(next, true);
    if (spell.spellId != OpenSpell::kNone) {
        if (Sprite* picture = ResourceDataHelper::getItemUISprite(spell.spellId)) {
            // The slots fill from the first: with a unit placed the spell goes into "skill",
            // without one it moves up to "army".
            place(shown ? "skill" : "army", onBoard(picture, 1));
            shown = true;
        }
    }
    // The heading needs at least one placed picture; an unlock whose picture could not be made
    // does not count.
    if (shown) addLabel("next_open", tr("next_lvl_unlock") + ":", kValueSize);
}

void PlayerInfoItem::showSignature() {
    Sprite* arrow = addImage("signature_arrow", image_ui_clickunitboardtri2);
    arrow->setFlipY(true);
    arrow->setRotation(-90);
    UIHelper::setBackground(widget("signature_bg"), image_ui_clickunitboardnew9, {32, 39, 1, 1});

    Node* node = widget("signature");
    editBox_ = engine::create<EditBox>(node->getContentSize(), nullptr);
    editBox_->setFont(ccFontName, kValueSize);
    editBox_->setFontColor(SELECT_HERO_NAME_COLOR);
    editBox_->setPlaceHolderColor(SELECT_HERO_NAME_COLOR);
    editBox_->setMaxLength(kMaxSignature);
    editBox_->setReturnType(ReturnType::Done);
    editBox_->setDelegate(this);
    // Box and label lie in the same widget, so the box stays hidden until a touch asks for it.
    editBox_->setVisible(false);
    place("signature", editBox_.get());

    const Size size = node->getContentSize();
    label_ = MyLabel::create("", ccFontName, kValueSize, {size.width - 20, size.height - 20},
                             TextAlignment::Center, VerticalAlignment::Center);
    label_->setColor(SELECT_HERO_NAME_COLOR);
    place("signature", label_.get());
    const std::string& stored = player().getPlayInfoData()->getSignature();
    // The box gets the stored text as it is, while the label may show the prompt instead. So the
    // prompt never becomes text that could be posted.
    editBox_->setText(stored);
    showSignatureText(stored);

    Node* input = widget("input_signature");
    // Opacity must cascade for the children to fade with this node, and it is set to zero first so
    // that the fade starts from nothing.
    input->setCascadeOpacityEnabled(true);
    input->setOpacity(0);
    input->runAction(fadeIn(0.1f));
}

void PlayerInfoItem::showSignatureText(const std::string& text) {
    label_->setString(text.empty() ? tr("signature_here") : text);
    label_->setVisible(true);
}

bool PlayerInfoItem::hitTest(Vec2 point) {
    return editBox_ && UIHelper::hitTest(point, editBox_);
}

// Decides for the whole gesture who gets the touch: `editing_` stays set until onTouchEnded() and
// routes the moves and the end.
bool PlayerInfoItem::onTouchBegan(const Touch& touch) {
    moved_ = false;
    editing_ = hitTest(touch.getLocation());
    if (!editing_) return MyWidgetLayer::onTouchBegan(touch);

    label_->setVisible(false);
    editBox_->setVisible(true);
    editBox_->onTouchBegan(touch);
    return true;
}

void PlayerInfoItem::onTouchMoved(const Touch& touch) {
    // Measured from where the touch began and not taken back: going 11 away and returning still
    // counts as a drag.
    if (touch.getLocation().distanceTo(touch.getStartLocation()) > kTapStep) moved_ = true;
    if (!editing_) MyWidgetLayer::onTouchMoved(touch);
}

void PlayerInfoItem::onTouchEnded(const Touch& touch) {
    if (!editing_) return MyWidgetLayer::onTouchEnded(touch);
    editing_ = false;
    if (!moved_) editBox_->onTouchEnded(touch);
}

// Posts only a text that differs from the stored one, so closing the box unchanged sends nothing.
// Clearing a stored signature is a change too: the empty text is posted and the label falls back
// to the prompt.
void PlayerInfoItem::editBoxReturn(EditBox* box) {
    const std::string text = box->getText();
    if (text != player().getPlayInfoData()->getSignature()) postSignature(text);
    showSignatureText(text);
    editBox_->setVisible(false);
}

// The model is updated right after the commit, and editBoxReturn() compares with it, so returning
// the same text again sends no second request.
void PlayerInfoItem::postSignature(const std::string& text) {
    Request(NetParams::kUpdateSignature).set("signature", text).commit();
    player().getPlayInfoData()->setSignature(text);
}

}  // namespace vh
