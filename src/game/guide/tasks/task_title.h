#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

/// The strip that heads a section of a task's description.
class TaskTitle : public MyWidgetLayer {
public:
    static TaskTitle* create(const std::string& text) { return engine::create<TaskTitle>(text); }
    bool init(const std::string& text);
};

}  // namespace vh
