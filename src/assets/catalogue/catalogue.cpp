#include "assets/catalogue/catalogue.h"

// One translation unit, so the records register in the table's order. A cut image has no size of
// its own and never reads its atlas's, which is why it may come before its atlas.

namespace vh {

#define ROOT_IMAGE(symbol, name, path, width, height) \
    ImageData symbol(path, "image", name, nullptr, 0, 0, width, height);
#define LOOSE_IMAGE(symbol, name) ImageData symbol(name, nullptr);
#define CUT_IMAGE(symbol, type, name, parent) ImageData symbol("", type, name, &parent, 0, 0, 0, 0);
#define SEQUENCE_IMAGE(symbol, name, parent, x, y, width, height, frames) \
    SequenceImageData symbol("", "image", name, &parent, x, y, width, height, frames);
#define FILE_RECORD(symbol, type, path) ResourceData symbol(path, type);

#include "assets/catalogue/records.def"

}  // namespace vh
