#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"

namespace vh {

class AutoNodeRGBA;

/// The nodes that a builder document names.
using MemberMap = std::map<std::string, RefPtr<engine::Node>, std::less<>>;

/// Builds the node trees of builder documents, which unlike widget layouts carry their own
/// pictures, texts and buttons. Each file is read once.
class AutoParseData {
public:
    /// Null if the document cannot be read or its root is no layer. An owner that is a widget layer
    /// gets the touches of the buttons and scroll views. Of two nodes with one name, `members`
    /// keeps the last. Both may be null.
    static AutoNodeRGBA* getRootNode(engine::Node* owner, const std::string& path,
                                     MemberMap* members);

    /// The next build reads each document again, as it stands on disk then.
    static void forgetDocuments();

    /// A file of the same bare name in a search path replaces the packaged one.
    static std::string dataPath(const std::string& path);
};

}  // namespace vh
