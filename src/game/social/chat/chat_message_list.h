#pragma once

#include <memory>
#include <vector>

#include "game/player/model/data_subject.h"
#include "ui/lists/grid_view.h"

namespace vh {

class ChatDailog;
class ChatDataBase;
class ChatMessageItem;
class InputLayer;

/// The league chat in a grid, newest at the top. It reloads whenever the chat changes, and keeps
/// the place of a player who has scrolled back to older lines.
class ChatMessageList : public Trackable,
                        public GridViewDelegate,
                        public GridViewDataSource,
                        public DataObserver {
public:
    ChatMessageList(ChatDailog* dialog, engine::Size viewSize);
    virtual ~ChatMessageList();

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }

    void update(float dt);
    /// Reloads, keeping the place if the player has scrolled away from the newest line.
    void reload();

    int numberOfColumnsInGridView() override { return 1; }
    int numberOfRowsInGridView() override;
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Size rowSizeForGridViewIndex(GridView* grid, int row) override;
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

    void onDataChange(DataSubject* subject) override;

protected:
    virtual const std::vector<std::shared_ptr<ChatDataBase>>& records() const;
    virtual ChatMessageItem* createRow();

    WeakPtr<ChatDailog> dialog_;

private:
    /// Row sizes of the records, measured at each reload.
    std::vector<engine::Size> sizes_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    bool moving_ = false;
};

/// The world chat.
class WorldChatMessageList : public ChatMessageList {
public:
    using ChatMessageList::ChatMessageList;

protected:
    const std::vector<std::shared_ptr<ChatDataBase>>& records() const override;
    ChatMessageItem* createRow() override;
};

}  // namespace vh
