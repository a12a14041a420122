#pragma once

namespace vh::test {

/// Makes the generated package readable without launching the game: its files, its enciphered
/// pictures and the troops' class skins.
void useSamplePackage();

}  // namespace vh::test
