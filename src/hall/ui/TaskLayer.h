#pragma once
// The hall's task dialog. The daily pop-up chain opens it for its "task"
// entry, and any module opens it by its module path; however it was opened,
// closing it ends the chain's "task" entry, which opens the next entry.
#include <memory>

#include "hall/ui/DialogBase.h"

namespace engine {
class Node;
}

namespace hall {

class TaskLayer : public DialogBase {
public:
    static constexpr const char* kModulePath = "hall.uibehave_3.ui.TaskLayer";
    static constexpr const char* kLayout = "ui/ui_3/task_layer";
    static constexpr const char* kPopUpEntry = "task";

    using DialogBase::DialogBase;
    static std::shared_ptr<TaskLayer> create();
    static void registerScreen();

    void onCreate();
    std::string getKind() const override { return "TaskLayer"; }

protected:
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onClose() override;

private:
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Node> panel_;
    bool closing_ = false;
};

}  // namespace hall
