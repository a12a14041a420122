/*
 * Puts together the loading screen from the opening picture, a board, a progress bar and a line
 * with a random tip. The tips are read from the localized texts once per language and kept between
 * calls, and the player's level decides how many of them are in the draw. The bar is created
 * hidden and is shown once the board has been placed.
 */
#include "game/player/login/loading_board.h"

#include <optional>
#include <vector>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite.h"
#include "game/player/model/data_manager.h"
#include "ui/bars/switch_progress.h"
#include "util/hstring.h"
#include "util/math_utils.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFirstAdvancedLevel = 6;
constexpr float kBarWidth = 480;
constexpr int kBarZ = 1000;
constexpr Size kTipBox{490, 60};

struct TipList {
    explicit TipList(std::string code) : language(std::move(code)) {
        appendNumbered("tip%d");
        // Taken between the two batches, so it marks where the general tips end and the advanced
        // ones begin.
        generalCount = std::ssize(texts);
        appendNumbered("tipLV5-%d");
    }

    void appendNumbered(const char* pattern) {
        // Counts up from 1 until a text is missing, which shows as an empty string or as the key
        // itself. With tip1, tip2 and tip4 only the first two are found, so the numbering must
        // have no gaps.
        for (int number = 1;; ++number) {
            const std::string key = HString::format(pattern, number);
            std::string text = LocalizedString::Instance()->getLocalStringOrKey(key);
            if (text.empty() || text == key) return;

            texts.push_back(std::move(text));
        }
    }

    std::string language;
    /// The general ones come first.
    std::vector<std::string> texts;
    int generalCount = 0;
};

}  // namespace

std::string getTipString() {
    static std::optional<TipList> tips;
    // Reads the tips on the first call and again when the player's language has changed.
    if (!tips || tips->language != player().getLanguageCode()) {
        tips.emplace(player().getLanguageCode());
        SystemRandom::seed(getRandomSeed());
    }
    // Has to come before the draw, which needs at least one text to index.
    if (tips->texts.empty()) return "no tips";

    const bool isBeginner = player().getLevel() < kFirstAdvancedLevel;
    // With 10 general and 4 advanced tips, a player at level 5 draws from indices 0 to 9, and one
    // at level 6 from 0 to 13.
    return tips->texts[randomInt(isBeginner ? tips->generalCount : std::ssize(tips->texts))];
}

SwitchProgress* createLoadingBar() {
    auto* bar = create<SwitchProgress>(kBarWidth);
    bar->setAnchorPoint(Anchor::kLeft);
    bar->setTip(tr("wait"));
    bar->setVisible(false);
    return bar;
}

TtfLabel* createLoadingTip() {
    TtfLabel* tip = MyLabel::create(getTipString(), ccFontName, 20, kTipBox, TextAlignment::Center,
                                    VerticalAlignment::Center);
    tip->setColor(ccClorWhiteGray);
    tip->setAnchorPoint(Anchor::kLeft);
    return tip;
}

LoadingBoard* LoadingBoard::addWithOpeningPicture(Node* scene) {
    // Made first, while the picture may still be on its way.
    auto* board = create<LoadingBoard>();

    // On a wide screen it grows to the sides' edges, and loses some of its foreground.
    Sprite* picture = ResourceDataHelper::createSpirte(image_ui_openning_ma);
    if (picture->getWidth() < scene->getWidth()) UIHelper::setScaleAsWidagetWidth(scene, picture);
    // Hung from the top, so the part that does not fit is lost at the lower edge.
    UIHelper::addNodeAt(scene, picture, Anchor::kTop);

    // Centres the board: 600 wide in a scene of 1000, it starts at 200. The bar's height serves as
    // the distance from the bottom.
    board->setPosition((scene->getWidth() - board->getWidth()) / 2, board->progress_->getHeight());
    board->progress_->setVisible(true);
    scene->addChild(board);
    return board;
}

// Loads the image that addWithOpeningPicture shows, so an early call shortens the wait there.
void LoadingBoard::preloadOpeningPicture() {
    engine::TextureCache::instance().preload(image_ui_openning_ma.filePath());
}

bool LoadingBoard::init() {
    // Comes first, because the places "gp" and "tipText" used below belong to this layout.
    setRootLayout("loadingBoard");
    UIHelper::addNodeAt(this, ResourceDataHelper::createSpirte(image_ss_loadingboard),
                        Anchor::kCenter, -1);

    progress_ = createLoadingBar();
    progress_->setPosition(widget("gp")->getPosition());
    // The high order keeps the bar in front of the board's other children, while the board image
    // lies behind them at -1.
    addChild(progress_, kBarZ);

    UIHelper::moveNode(place("tipText", createLoadingTip(), Anchor::kTopLeft), {0, 14});
    return true;
}

}  // namespace vh
