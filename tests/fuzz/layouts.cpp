// A widget layout document, read into a tree of widgets and into a flat table of them.

#include "engine/scene/node.h"
#include "fuzz/fuzz_support.h"
#include "ui/layout/widget_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file =
        vh::fuzz::writeScratchFile("layout.json", vh::fuzz::textOf(data, size));

    const Json::Value root = vh::WidgetReader::jsonDictionaryFromJsonFile(file);
    vh::WidgetMap widgets;
    vh::WidgetReader::widgetFromJsonDictionary(root, &widgets);
    vh::WidgetInfoMap infos;
    vh::WidgetReader::widgetInfoFromJsonDictionary(root, infos);
    engine::ReleasePool::drain();
    return 0;
}
