/*
 * Builds a row of level, flag and name, and a plate that carries such a row. `init` creates the
 * parts in use, and each setter changes one part and calls `layOut`, which places the visible
 * parts again and sets the size of the whole. `createNamePlate` reads that size to fit its board.
 * The level label exists only if `init` made it, so `setLevel` does nothing otherwise.
 */
#include "ui/badges/player_name.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kGap = 10;

constexpr engine::Rect kPlateInsets{16, 16, 1, 1};
constexpr engine::Size kSmallestPlate{33, 42};
constexpr float kPlatePadding = 20;
constexpr float kArrowY = -5;
constexpr size_t kFewestNameBytes = 2;

bool isCodeCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
}

std::string flagFile(const std::string& code) {
    return HString::format("image/country/%s.png", code);
}

}  // namespace

PlayerName* PlayerName::create(const std::string& name, const Options& options) {
    return engine::create<PlayerName>(name, options);
}

bool PlayerName::init(const std::string& name, const Options& options) {
    if (!MyWidgetLayer::init()) return false;

    setCascadeOpacityEnabled(true);
    fontSize_ = options.fontSize;

    if (options.showLevel && options.level >= 1) {
        levelLabel_ =
            MyLabel::create(HString::format("LV%d", options.level), options.levelFontSize);
        addChild(levelLabel_);
    }
    if (_supportCountry) {
        flag_ = engine::create<Sprite>();
        flag_->setScale(options.flagScale);
        showFlag(options.country);
        addChild(flag_);
    }

    nameLabel_ = MyLabel::create("", fontSize_);
    addChild(nameLabel_);
    // Comes last because it runs `layOut`, which has to find the other parts in place.
    setName(name, options.maxWidth);
    return true;
}

void PlayerName::setName(const std::string& name, int maxWidth) {
    const std::string shown = maxWidth > 0 ? getChangedName(name, maxWidth) : name;

    // A blank keeps the row's height.
    nameLabel_->setString(shown.empty() ? " " : shown);
    layOut();
}

void PlayerName::setLevel(int level) {
    if (!levelLabel_) return;

    levelLabel_->setString(HString::format("LV%d", level));
    layOut();
}

void PlayerName::setCountry(const std::string& country) {
    if (!flag_ || !flag_->isVisible()) return;

    showFlag(country);
    layOut();
}

void PlayerName::setShowCountry(bool show) {
    if (!flag_) return;

    flag_->setVisible(show);
    layOut();
}

std::string PlayerName::getChangedName(const std::string& name, int width) const {
    MyLabel* ruler = MyLabel::create(name, fontSize_);
    if (ruler->getWidth() < width) return name;

    // Goes down one byte at a time from the full length and stops at the first text that fits. A
    // name of 5 bytes is tried at 5, 4 and 3; if none fits, the name comes back whole.
    for (size_t bytes = name.size(); bytes > kFewestNameBytes; --bytes) {
        ruler->setString(UIHelper::setThreePoint(name, bytes, bytes - 1));
        if (ruler->getWidth() <= width) return ruler->getString();
    }
    return name;
}

// Expects a number other than 0, an underscore and a code: `12_FR` gives `FR`, while `FR`, `0_FR`
// and `12_` give `defaultCountry`.
std::string PlayerName::parseCountry(const std::string& country) {
    const char* end = country.data() + country.size();
    int number = 0;
    const char* rest = std::from_chars(country.data(), end, number).ptr;
    if (number == 0 || rest == end || *rest != '_') return defaultCountry;

    const std::string code(rest + 1, end);
    // The code becomes part of a file path, so characters such as a slash or a dot are refused.
    return !code.empty() && std::ranges::all_of(code, isCodeCharacter) ? code : defaultCountry;
}

void PlayerName::showFlag(const std::string& country) {
    const std::string file = flagFile(parseCountry(country));
    // A well-formed code may still have no picture.
    flag_->init(FileUtils::instance().isFileExist(file) ? file : flagFile(defaultCountry));
}

void PlayerName::layOut() {
    const float height = nameLabel_->getHeight();
    float x = 0;

    for (Node* part : std::initializer_list<Node*>{levelLabel_, flag_, nameLabel_}) {
        if (!part || !part->isVisible()) continue;

        part->setAnchorPoint(Anchor::kLeft);
        part->setPosition(x, height / 2);
        x += part->getWidth() + kGap;
    }
    // The last gap is taken off again. Parts 40, 30 and 100 wide stand at 0, 50 and 90, and the
    // row is 190 wide.
    setContentSize({x - kGap, height});
}

Node* createNamePlate(const std::string& name, const PlayerName::Options& options) {
    PlayerName* label = PlayerName::create(name, options);
    // A row 100.7 wide makes a plate of 120; one of 10 gets the least width, 33.
    const float width =
        std::max(kSmallestPlate.width, std::trunc(label->getWidth() + kPlatePadding));

    Node* plate = UIHelper::createBoard(image_ui_campheronamebg.name, kPlateInsets,
                                        {width, kSmallestPlate.height});
    UIHelper::addNodeAt(plate, label, Anchor::kCenter, 1);

    Sprite* arrow = ResourceDataHelper::createSpirte(image_ui_campheronamearrow);
    arrow->setPosition({width / 2, kArrowY});
    plate->addChild(arrow);

    plate->setAnchorPoint(Anchor::kBottom);
    return plate;
}

Node* getNamePlateArrow(const Node& plate) {
    // Finds the arrow by its type alone, so a Sprite that comes before it among the plate's
    // children would be returned instead.
    for (const RefPtr<Node>& child : plate.getChildren()) {
        if (auto* arrow = dynamic_cast<Sprite*>(child.get())) return arrow;
    }
    return nullptr;
}

}  // namespace vh
