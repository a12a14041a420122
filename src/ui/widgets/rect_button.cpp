/*
 * Puts a button together from a board, picked by type, and a picture in its centre, both of which
 * can be exchanged later. The `init` overloads for image data make a node of the centre and end in
 * the overload for nodes, which sets the board before the centre. The info text is shown on press
 * and hidden on release, and `update` passes the frame time on to it.
 */
#include "ui/widgets/rect_button.h"

#include "assets/records/image_data.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/sprites/sequen_sprite.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

using ButtonType = RectButton::ButtonType;

constexpr Vec2 kInfoOffset{0, 30};

// `Custom` has no entry, so the loop in `refreshBoard` leaves its back image in place. Without a
// back image such a button gets a null board.
constexpr std::pair<ButtonType, const char*> kBoards[] = {
    {ButtonType::Tiny, "ui_button_tinyboard"},
    {ButtonType::Small, "ui_button_smallboard"},
    {ButtonType::Middle, "ui_button_middleboard"},
    {ButtonType::Big, "ui_button_bigboard"},
    {ButtonType::Long, "ui_button_longboard"},
    {ButtonType::BigLong, "ui_button_biger_longboard"},
    {ButtonType::Round, "ui_maperoundboard"},
};

// Goes by the type of the object and not of the reference, so a sequence passed as plain
// `ImageData` is still animated. `createWithSequence` relies on this.
Node* createPicture(const ImageData& image) {
    const auto* flipBook = dynamic_cast<const SequenceImageData*>(&image);
    return flipBook ? ResourceDataHelper::createSequenSprite(*flipBook)
                    : ResourceDataHelper::createSpirte(image);
}

}  // namespace

RectButton* RectButton::createWithImage(const ImageData& centre, ButtonType type) {
    return engine::create<RectButton>(centre, type);
}

RectButton* RectButton::createWithImage(Node* centre, ButtonType type) {
    return engine::create<RectButton>(centre, type);
}

RectButton* RectButton::createWithImage(const ImageData& centre, const ImageData& back) {
    return engine::create<RectButton>(centre, back);
}

RectButton* RectButton::createWithSequence(const SequenceImageData& centre, ButtonType type) {
    return createWithImage(centre, type);
}

bool RectButton::init(const ImageData& centre, ButtonType type) {
    // `setIsCenterImage(false)` has to come before `init` to have an effect here.
    return init(isCenterImage_ ? createPicture(centre) : nullptr, type);
}

bool RectButton::init(const ImageData& centre, const ImageData& back) {
    // Stored first, because the board is built from it during `init`. Only the address is kept, so
    // the image data must live as long as the button may use it.
    backImage_ = &back;
    return init(centre, ButtonType::Custom);
}

bool RectButton::init(Node* centre, ButtonType type) {
    setButtonType(type);
    if (isCenterImage_) setCenterImage(centre);
    scheduleUpdate();
    return true;
}

void RectButton::selected() {
    ScaleButton::selected();
    showButtonInfo(this, getContentSize().center() + kInfoOffset);
}

void RectButton::unselected() {
    ScaleButton::unselected();
    hideInfo();
}

void RectButton::update(float dt) {
    ButtonInfo::update(dt);
}

void RectButton::setButtonType(ButtonType type) {
    type_ = type;
    refreshBoard();
}

void RectButton::setBackImage(const ImageData* image) {
    backImage_ = image;
    // With another type the image is just stored, and shows once the type becomes `Custom`.
    if (type_ == ButtonType::Custom) refreshBoard();
}

void RectButton::refreshBoard() {
    Sprite* board = nullptr;
    if (type_ == ButtonType::Custom && backImage_) {
        board = ResourceDataHelper::createSpirte(backImage_);
    }
    for (const auto& [type, frame] : kBoards) {
        if (type == type_) board = Sprite::createWithFrameName(frame);
    }

    setNormalImage(board);
    // Keeps a board that is set later behind the children with a z order of 0 or more.
    if (board) board->setZOrder(-1);
    // The new board may differ in size from the old one, so the picture is centred again.
    UIHelper::setNodeToCenter(this, centre_);
}

void RectButton::setCenterImage(const ImageData* image) {
    setCenterImage(image ? createPicture(*image) : nullptr);
}

void RectButton::setCenterImage(Node* picture) {
    // The local reference keeps the old picture alive until the end, so passing the current
    // picture again is fine: it is removed and then added back.
    const RefPtr<Node> previous = std::exchange(centre_, picture);
    if (previous) previous->removeFromParent();

    UIHelper::addNodeToCenter(this, picture);
}

}  // namespace vh
