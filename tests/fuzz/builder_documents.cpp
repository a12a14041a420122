// A builder document, built into a widget layer as a dialog builds its own, on the real package:
// the documents that it includes, its pictures and its fonts are the package's. The tree is then
// shown for a frame, so that its nodes are laid out and drawn.

#include "engine/base/ref.h"
#include "engine/text/true_type_font.h"
#include "fuzz/fuzz_support.h"
#include "support/game_driver.h"
#include "ui/builder/auto_parse_data.h"
#include "ui/builder/auto_widgets.h"
#include "ui/layout/my_widget_layer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::emptyStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vh::test::GameDriver& game = vh::fuzz::emptyStage();
    // In the first search path, under a name that no document of the package has.
    const std::string path =
        game.files().write("fuzzed_document.json", std::string(vh::fuzz::textOf(data, size)));
    {
        engine::RefPtr<vh::MyWidgetLayer> owner = engine::create<vh::MyWidgetLayer>();
        vh::MemberMap members;
        if (vh::AutoNodeRGBA* root = vh::AutoParseData::getRootNode(owner.get(), path, &members)) {
            owner->addChild(root);
            game.scene()->addChild(owner.get());
            game.runFrames(1);
            owner->removeFromParent();
        }
    }
    engine::ReleasePool::drain();

    // The document is read and its texts drawn afresh next time: caches keyed by what inputs make
    // up (names, sizes, characters) would grow without end and, since each input would seem to
    // leak, turn off the search for leaks.
    vh::AutoParseData::forgetDocuments();
    engine::TrueTypeFont::forgetAll();
    return 0;
}
