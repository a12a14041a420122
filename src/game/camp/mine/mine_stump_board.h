#pragma once

#include "ui/builder/auto_ui_base_node.h"

namespace vh {

class ImageNumberPair;
class MarqueeLabel;
class MineData;

/// The board that stands before a site: who holds the mine, what kind it is, how long it lasts
/// and what a robber would win. It counts down while its page is shown, and says so when the
/// mine runs out.
class MineStumpBoard : public AutoUiBaseNode {
public:
    static MineStumpBoard* create(int page);
    bool init(int page);

    /// Shows the page's record as it is now.
    void setData();
    /// Run by the site, only while its page is shown.
    void update(float dt) override;

    MarqueeLabel* getNameLine() const { return nameLine_; }
    ImageNumberPair* getTimePair() const { return timePair_; }
    ImageNumberPair* getProductPair() const { return productPair_; }

private:
    // The record is looked up at each use: a stale list replaces every record.
    std::shared_ptr<MineData> getMine() const;

    int page_ = 0;
    int ownerType_ = 0;
    RefPtr<ImageNumberPair> timePair_;
    RefPtr<ImageNumberPair> productPair_;
    RefPtr<MarqueeLabel> nameLine_;
    bool isOver_ = false;
    bool hasPosted_ = false;
};

}  // namespace vh
