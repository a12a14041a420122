/*
 * Shows a building's animated figure together with a list of its topics and the text of the chosen
 * one. init fetches the data, then builds the labels, the stage and the lists, and only then calls
 * showDescrip, which writes to all of the text widgets. A tap travels from the grid through
 * onRowTapped to showDescrip, which stores the active row and refreshes the grid. The grid fills
 * its rows through fillRow, where each row is lit or dimmed. update moves the figures on.
 */
#include "game/camp/info/camp_info_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/camp/ground/bone_groups.h"
#include "ui/effects/anim_item.h"
#include "ui/lists/item_grid.h"
#include "ui/lists/scroll_label.h"
#include "ui/widgets/clipable_layer.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

/// A row of the dialog's list: one thing that the building does.
class CampInfoBtnItem : public MyWidgetLayer {
public:
    bool init() {
        setRootLayout("campinfo_btn_listitem");

        place("listitemlight", Sprite::createWithFrameName("campinfo_focus"));
        UIHelper::setScaleAsWidaget(widget("listitembg"),
                                    addImage("listitembg", image_ui_button_middleboard));
        UIHelper::setUIBoardBackground3030(widget("listitem_txt"));
        title_ = addLabel("listitem_label", "", 24);
        return true;
    }

    void setContentIcon(const ImageData& image) {
        WidgetLayout* frame = widget("listitemicon");
        // Rows are filled again at each refresh, so the old icon has to go first or icons would
        // pile up in the frame.
        frame->removeAllChildren();
        UIHelper::shrinkToFit(addImage("listitemicon", image), frame->getContentSize());
    }

    void setContentTitle(const std::string& text) { title_->setString(text); }
    const std::string& getTitle() const { return title_->getString(); }

    // The row only keeps this text. What the dialog displays comes from its own topic data.
    void setItemDescription(const std::string& text) { description_ = text; }
    const std::string& getItemDescription() const { return description_; }

    void setFocusState() {
        isFocus_ = true;
        widget("listitemlight")->setVisible(true);
        startAnimation();
    }

    void setIdelState() {
        isFocus_ = false;
        stopAnimation();
        widget("listitemlight")->setVisible(false);
    }

    bool getIsFocus() const { return isFocus_; }

    void startAnimation() {
        WidgetLayout* light = widget("listitemlight");
        // A refresh focuses the active row again while its light is already pulsing. Without this
        // stop a second endless action would run on top of the first.
        stopAnimation();
        light->runAction(repeatForever(sequence(scaleTo(0.5f, 1.02f), scaleTo(0.5f, 1))));
    }

    void stopAnimation() {
        WidgetLayout* light = widget("listitemlight");
        light->stopAllActions();
        // A stop can catch the pulse halfway, say at 1.01, so the scale is put back by hand.
        light->setScale(1);
    }

private:
    RefPtr<MyLabel> title_;
    std::string description_;
    bool isFocus_ = false;
};

namespace {

constexpr Rect kLeftInsets{5, 7, 1, 1};
constexpr const char* kStand = "stand";

void furnishBarracks(Skeleton& barracks) {
    for (const float x : {-328.f, -200.f, -72.f}) {
        Sprite* door = ResourceDataHelper::createSpirte(image_camp_barrackdoor);
        // The offsets count from the barracks' position, so the figure must have been placed by
        // addFigure before this runs.
        door->setPosition(barracks.getPosition() + Vec2(x, -97));
        barracks.addChild(door, -1);
    }
    for (const char* rack : {"nightmare", "kinri", "viking"}) showBones(barracks, rack, false);
}

}  // namespace

// Both are defined here, where the classes that the header only declares are complete, because the
// RefPtr members need them.
CampInfoDialog::CampInfoDialog() = default;
CampInfoDialog::~CampInfoDialog() = default;

WidgetLayout* CampInfoDialog::createRootWidget() {
    return loadLayout(json_ui_campinfo);
}

std::string CampInfoDialog::getTitleText() const {
    return tr("backpack");
}

bool CampInfoDialog::init(CampInfoType type) {
    info_ = CampInfoDataManager::sharedCampInfoDataManager()->getCampInfoByType(type);
    // The check for topics comes before the base builds anything, and it guarantees the row 0 that
    // is selected below.
    if (info_.topics.empty() || !MyCampDialog::init()) return false;

    topicTitle_ = addLabel("brieflabel", "", 40);
    UIHelper::setBackground(widget("left"), image_campinfo_left_bg, kLeftInsets);
    addImage("imageBg", image_campinfo_imge_bg);
    // A mine page without a mine has topics but no skeleton. The dialog then opens with an empty
    // picture area.
    if (info_.skeleton) setSkeleton(type);

    addLists();
    // Has to follow addLists, since it writes to the grid and the scroll label made there.
    showDescrip(0);
    scheduleUpdate();
    return true;
}

// The building

void CampInfoDialog::setSkeleton(CampInfoType type) {
    const auto [width, height] = widget("imageContent")->getContentSize();
    const ResourceData& building = *info_.skeleton;
    const float middle = width / 2;

    // The stage clips at one and a half times the frame's height: a frame 200 high gives a figure
    // 300 to stand in.
    ClipableLayer* stage = ClipableLayer::create({width, height * 1.5f});
    stage->setClipAble(true);
    widget("imageContent")->addChild(stage);
    // Set before the switch, because addFigure hangs each skeleton on stage_.
    stage_ = stage;

    switch (type) {
        case CampInfoType::Barracks:
            if (Skeleton* barracks =
                    addFigure(building, "training", {middle, height / 2 - 15}, 0.7f)) {
                furnishBarracks(*barracks);
            }
            break;

        case CampInfoType::Pumpkin: addFigure(building, "standplay_2", {middle, 0}, 0.7f); break;

        case CampInfoType::Blacksmith:
            if (Skeleton* smith = addFigure(building, kStand, {middle, height * 0.1f}, 1)) {
                neverDrawBone(*smith, "bone27");
            }
            break;

        case CampInfoType::Army:
            // The only building with two figures. The flag is added first, so the fire comes after
            // it among the stage's children.
            addFigure(spine_camp_flag, AnimItem::kDefaultAni, {width * 0.75f, 55}, 0.8f);
            addFigure(building, AnimItem::kDefaultAni, {middle - 53, 35}, 1);
            break;

        case CampInfoType::League: addFigure(building, kStand, {middle, height / 2}, 0.7f); break;
        case CampInfoType::Mine: addFigure(building, kStand, {middle, 30}, 0.9f); break;
    }
}

// Returns null when the record yields no skeleton. Nothing is added in that case, so callers that
// go on to change the skeleton must test the result.
Skeleton* CampInfoDialog::addFigure(const ResourceData& record, const char* state, Vec2 position,
                                    float scale) {
    AnimItem* figure = engine::create<AnimItem>(record);
    Skeleton* skeleton = figure->getSkeleton();
    if (!skeleton) return nullptr;

    stage_->addChild(skeleton);
    skeleton->setScale(scale);
    figure->setPostion(position);
    figure->changePlayer(state);
    // The stage receives only the skeleton. This list keeps the AnimItem itself alive and lets
    // update reach it.
    figures_.emplace_back(figure);
    return skeleton;
}

void CampInfoDialog::update(float dt) {
    for (const auto& figure : figures_) figure->update(dt);
}

// The topics

// The function list and the description cell are the shared item grid and scroll label: the grid
// keeps a drag of more than 10 points from selecting, the label scrolls a long description.

void CampInfoDialog::addLists() {
    topics_ = ItemGrid<CampInfoBtnItem>::addTo(*this, "btnlist", {this, &CampInfoDialog::fillRow},
                                               {.gap = 0});
    topics_->onTap({this, &CampInfoDialog::onRowTapped});
    // fillRow indexes the topics without a check, so the grid's count must equal the size of the
    // list.
    topics_->setCount(static_cast<int>(info_.topics.size()));

    WidgetLayout* frame = widget("brieflist");
    description_ = ScrollLabel::create(frame->getContentSize(), ScrollDirection::Vertical, 20,
                                       TextAlignment::Left);
    frame->addChild(description_);
    // Being a child of the frame only displays the label; it is registered for input separately so
    // that it can be dragged.
    addInput(description_);
}

void CampInfoDialog::fillRow(CampInfoBtnItem& item, int row) {
    const CampInfoDataManager::Topic& topic = info_.topics[row];
    item.setContentIcon(*topic.icon);
    item.setContentTitle(topic.title);
    item.setItemDescription(topic.description);
    // Both branches are needed, since a refilled row may still be lit from its earlier selection.
    if (row == activeRow_) {
        item.setFocusState();
    } else {
        item.setIdelState();
    }
}

void CampInfoDialog::onRowTapped(int row) {
    showDescrip(row);
    // The sound belongs to the tap and not to showDescrip, so opening the dialog on row 0 is
    // silent.
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void CampInfoDialog::showDescrip(int row) {
    // The row must be a valid index into the topics. It is stored before the refresh because
    // fillRow compares against it.
    activeRow_ = row;
    topicTitle_->setString(info_.topics[row].title);
    description_->setString(info_.topics[row].description);
    topics_->refresh();
}

}  // namespace vh
