#pragma once

#include <string>
#include <vector>

#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// A column of options to pick one from; the first is the lowest.
class MyPopSheetDialog : public AutoBaseMessageBox {
public:
    struct Option {
        std::string text;
        /// In TrueType, for a text that the language's bitmap font may not cover.
        bool plain = false;
    };

    static constexpr int kNoOption = -1;

    /// A choice is reported at once, as `Ok` with the option's index. The box's own result follows
    /// with `kNoOption` when it has closed, so after a choice there is a second call, `Dismissed`.
    using ChoiceCallback = Callback<void(BoxResult, int option)>;

    static MyPopSheetDialog* showDialog(const std::string& title,
                                        const std::vector<Option>& options,
                                        ChoiceCallback callback);
    bool init(const std::string& title, const std::vector<Option>& options,
              ChoiceCallback callback);

protected:
    WidgetLayout* createRootWidget() override;

private:
    void resize(engine::Size size);
    void addOption(const Option& option, int index);
    void btnCallback(engine::Node* sender);

    ChoiceCallback onChoice_;
};

}  // namespace vh
