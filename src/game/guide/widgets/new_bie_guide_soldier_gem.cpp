/*
 * Fills a dialog of three texts and three sprites for one kind of gem. The kind picks a row of
 * `kPages`, whose word goes into the text keys and the picture paths, while the middle sprite
 * takes the gem's own frame.
 */
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"

#include "assets/strings/localized_string.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

struct Page {
    /// In the keys of its texts and the names of its pictures.
    const char* word;
    const char* gemFrame;
};

/// In the order of `Kind`.
constexpr Page kPages[] = {
    {"boom", "gem_icon_2100_big"},
    {"shied", "gem_icon_2200_big"},
    {"heart", "gem_icon_2400_big"},
};

}  // namespace

NewBieGuideSoldierGem* NewBieGuideSoldierGem::create(Kind kind) {
    return engine::create<NewBieGuideSoldierGem>(kind);
}

WidgetLayout* NewBieGuideSoldierGem::createRootWidget() {
    return loadDocument("dg_tutorial_boom");
}

bool NewBieGuideSoldierGem::init(Kind kind) {
    if (!AutoBaseDialog::init()) return false;

    // The kind is the index, with no range check, so a new `Kind` needs its row at the same
    // position.
    const Page& page = kPages[static_cast<int>(kind)];
    for (const int step : {1, 2, 3}) {
        // For `Shield` and step 2, `text2` gets the text under `guide_tutorial_shied_text_2`; the
        // word's spelling is part of the key.
        setText(HString::format("text%d", step),
                tr(HString::format("guide_tutorial_%s_text_%d", page.word, step)));
    }

    const auto picture = [&page](int number) {
        return HString::format("image/spIcon/tutorial_%s%d.png", page.word, number);
    };
    setImageData(picture(1), member<Sprite>("image1"));
    member<Sprite>("image2")->setSpriteFrame(page.gemFrame);
    setImageData(picture(2), member<Sprite>("image3"));
    return true;
}

void NewBieGuideSoldierGem::setImageData(const std::string& path, Sprite* sprite) {
    // The loaded sprite only lends its frame, so the dialog's own sprite keeps its place in the
    // layout.
    if (auto* loaded = engine::create<Sprite>(path))
        sprite->setSpriteFrame(loaded->getSpriteFrame());
}

}  // namespace vh
