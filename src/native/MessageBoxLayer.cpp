#include "native/MessageBoxLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "native/NativeDefine.h"

namespace native {

std::shared_ptr<MessageBoxLayer> MessageBoxLayer::create() {
    auto box = std::make_shared<MessageBoxLayer>();
    box->setName("MessageBoxLayer");
    return box;
}

std::shared_ptr<MessageBoxLayer> MessageBoxLayer::show(const std::string& text, int style, Callback callback) {
    auto scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::Log::line("MessageBoxLayer: no running scene for \"" + text + "\"");
        return nullptr;
    }
    auto box = create();
    box->init(text, style, std::move(callback));
    scene->addChild(box, kTopZOrder);
    return box;
}

void MessageBoxLayer::init(const std::string& text, int style, Callback callback) {
    text_ = text;
    style_ = (style & MSGBOX_TYPE_MASK) == MSGBOX_TYPE_OK_CANCEL ? MSGBOX_TYPE_OK_CANCEL : MSGBOX_TYPE_OK;
    callback_ = std::move(callback);
    removeAllChildren();
    auto size = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size);

    auto shield = engine::Layout::create();
    shield->setName("MessageBoxLayer_shield");
    shield->setContentSize(size);
    shield->setTouchEnabled(true);
    shield->setSwallowTouches(true);
    addChild(shield, 0);

    auto label = engine::Text::create(text, "", 26);
    label->setName("message_text");
    label->setPosition(size.width / 2, size.height / 2 + 40);
    addChild(label, 1);

    std::weak_ptr<MessageBoxLayer> weak = std::static_pointer_cast<MessageBoxLayer>(shared_from_this());
    auto makeButton = [&](const std::string& name, const std::string& title, float x, int result) {
        auto button = engine::Button::create();
        button->setName(name);
        button->setTitleText(title);
        button->setContentSize({160, 64});
        button->setPosition(x, size.height / 2 - 60);
        button->addClickEventListener([weak, result](engine::Widget*) {
            if (auto self = weak.lock()) self->close(result);
        });
        addChild(button, 2);
    };
    if (style_ == MSGBOX_TYPE_OK_CANCEL) {
        makeButton("ok_btn", "确定", size.width / 2 - 120, MSGBOX_RESULT_OK);
        makeButton("cancel_btn", "取消", size.width / 2 + 120, MSGBOX_RESULT_CANCEL);
    } else {
        makeButton("ok_btn", "确定", size.width / 2, MSGBOX_RESULT_OK);
    }
}

void MessageBoxLayer::close(int result) {
    if (closed_) return;
    if (result == MSGBOX_RESULT_CANCEL && style_ != MSGBOX_TYPE_OK_CANCEL) return;
    closed_ = true;
    result_ = result;
    auto keep = shared_from_this();  // alive through the callback and removal
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(this);
    removeFromParent();
}

}  // namespace native
