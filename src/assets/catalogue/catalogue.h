#pragma once

#include "assets/records/image_data.h"

// Declares every record of the catalogue under its symbol: `image_ui_coin`, `conf_camp`,
// `plist_ui_atlas0`, `spine_war_unit_bear`. They exist before any game code runs.

namespace vh {

#define ROOT_IMAGE(symbol, ...) extern ImageData symbol;
#define LOOSE_IMAGE(symbol, ...) extern ImageData symbol;
#define CUT_IMAGE(symbol, ...) extern ImageData symbol;
#define SEQUENCE_IMAGE(symbol, ...) extern SequenceImageData symbol;
#define FILE_RECORD(symbol, ...) extern ResourceData symbol;

#include "assets/catalogue/records.def"

#undef ROOT_IMAGE
#undef LOOSE_IMAGE
#undef CUT_IMAGE
#undef SEQUENCE_IMAGE
#undef FILE_RECORD

}  // namespace vh
