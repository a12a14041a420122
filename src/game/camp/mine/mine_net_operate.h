#pragma once

#include <memory>

#include "core/net/reply.h"

namespace vh {

class ItemBase;
class Reply;
enum class BoxResult;

/// Sends the requests of one mine site and applies their answers: searching for a new mine,
/// looking at what a robber would win, collecting the products, attacking, and claiming what a
/// robbed pet had gathered. It hears only the events of its own page.
///
/// An answer that arrives after its site has gone is dropped, as its callback is.
class MineNetOperate : public Trackable {
public:
    /// What the operator asks of the site that shows the mine.
    class Site {
    public:
        virtual ~Site() = default;

        /// Shows the page's record anew, from nothing.
        virtual void initResSkeleton() = 0;
        /// The flash that hides the change of mine, a second from now.
        virtual void scheduleSearchEffect() = 0;
        virtual void setHaveProductToReceive(bool have, std::shared_ptr<ItemBase> item) = 0;
    };

    /// What the "code" of a mine reply means.
    enum class Code { Done = 0, Stale = -1, OwnerChanged = 3 };

    MineNetOperate(Site& site, int page);
    ~MineNetOperate() override;

    int getPage() const { return page_; }
    bool isSearching() const { return searching_; }

    // The events of the page

    void onSearchMine();
    void onShowRobMineRes();
    void onReceiveMineRes();
    void onQueryMineResBeforeFight();
    void oneReceivePetPro();
    void checkHaveProduToReceForMyself();

    /// Replaces every record, and tells the player; the sites are rebuilt after his OK.
    void resetMineData(const Json::Value& mineData);
    /// Asks the HUD to show the buttons of what the page holds now.
    void reflashBtnsInMineResources() const;

private:
    void listen();
    void offerSearchForOverMine();
    void confirmSearchMineCallback(BoxResult result);
    void confirmResetCallback(BoxResult result);

    void c2s_searchMineResoure();
    void c2s_queryMineResBeforeFight();
    void c2s_showRobMineResoure(ReplyCallback onReply, bool showOverlay);
    void c2s_receiveMineResoure();
    void c2s_receivePetPro();

    void s2c_searchMineResoure(int mineId, const Reply& reply);
    void s2c_showRobMineResoure(int mineId, const Reply& reply);
    void s2c_checkHaveProduToReceForMyself(int mineId, const Reply& reply);
    void s2c_receiveMineResoure(int mineId, const Reply& reply);
    void s2c_receivePetPr(int mineId, const Reply& reply);
    void s2c_queryMineResBeforeFight(int mineId, const Reply& reply);

    /// The record of the page's mine from "mine", if the reply has one. False if it has not.
    bool refreshMine(int mineId, const Reply& reply) const;
    int getMineId() const;

    Site& site_;
    int page_ = 0;
    bool searching_ = false;
};

}  // namespace vh
