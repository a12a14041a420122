#pragma once

#include <string>

namespace vh {

/// The texture cache's hook for packaged images, which are enciphered. Bytes that do not decipher
/// are left for the image decoder to judge.
void imageDecrypt(std::string& bytes);

/// While one lives, this thread loads images as they are: for pictures from the network.
class PlainImageScope {
public:
    PlainImageScope();
    PlainImageScope(const PlainImageScope&) = delete;
    ~PlainImageScope();

private:
    bool wasOn_;
};

}  // namespace vh
