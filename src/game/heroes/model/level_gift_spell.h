#pragma once

namespace vh {

/// At hero level 3, and only then, learns the first passive spell of that level and wears it.
void level3AutoSendAdvaceSpellMsg();

}  // namespace vh
