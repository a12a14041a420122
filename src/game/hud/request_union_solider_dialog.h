#pragma once

#include <memory>
#include <string>

#include "engine/widgets/edit_box.h"
#include "game/hud/my_camp_dialog.h"
#include "ui/dialogs/box_result.h"

namespace vh {

/// A dialog with one text field. By itself it asks the league for troops; subclasses change its
/// title, placeholder and length, and what OK does.
class RequestUnionSoliderDialog : public MyCampDialog, public engine::EditBoxDelegate {
public:
    /// Shared with the caller, who may be gone by the time it is written. It may be null.
    using Result = std::shared_ptr<std::string>;

    static RequestUnionSoliderDialog* create(Result result, const std::string& initialText);
    /// OK and Cancel both write what was typed into `result`.
    bool init(Result result, const std::string& initialText);

    /// Called at OK only, before the dialog closes.
    void setTargetCallBack(BoxCallback callback) { callback_ = std::move(callback); }
    const std::string& getText() const { return editBox_->getText(); }

    virtual void bnOkCallBack();
    virtual void bnCancelCallBack();

    /// Whether the point is on the text field.
    bool hitTest(engine::Vec2 point) override { return editBox_->containsWorldPoint(point); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

protected:
    /// A layout with "text", "ok" and "cancel".
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;
    virtual std::string getPlaceHolderText() const;
    /// In characters.
    virtual int getMaxLength() const { return 128; }

private:
    void addTextField(const std::string& initialText);
    void showEditBox(bool shown);
    void storeText();

    RefPtr<engine::EditBox> editBox_;
    RefPtr<engine::TtfLabel> label_;
    Result result_;
    BoxCallback callback_;
};

}  // namespace vh
