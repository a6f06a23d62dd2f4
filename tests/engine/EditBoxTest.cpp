/*
 * Drives an edit box as a user at a phone keyboard would, and checks the text it keeps, what it
 * displays and the events it sends. type stands for a whole visit: it opens the keyboard, clears
 * the text, enters characters one by one through the mode, flag and length rules, and closes with
 * the return key. openKeyboard, insertText, deleteBackward and closeKeyboard do the same in single
 * steps. Other tests cover taking over a layout's placeholder, and lifetimes: of the delegate, and
 * of a box removed by its own handler.
 */
#include "engine/EditBox.h"

#include "engine/EventDispatcher.h"
#include "engine/TextField.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::EditBox;
using engine::Node;
using Mode = EditBox::InputMode;
using Flag = EditBox::InputFlag;

class EditBoxTest : public enginetest::EngineFixture {
protected:
    // Makes a configured box on the scene; a maxLength of 0 means no limit. The position matters
    // to the tap test, which touches the same point. Both the scene and the returned pointer own
    // the box.
    std::shared_ptr<EditBox> box(int maxLength = 0, Mode mode = Mode::SingleLine, Flag flag = Flag::None) {
        auto b = EditBox::create({300, 40});
        b->setName("field");
        b->setMaxLength(maxLength);
        b->setInputMode(mode);
        b->setInputFlag(flag);
        b->setPosition(400, 300);
        scene->addChild(b);
        return b;
    }
};

// The box has to be found and drawn where the placeholder was, so it takes over the parent, name,
// z-order, place among the siblings, anchor and position. The siblings at z 1 and 5 make a wrong
// place visible.
TEST_F(EditBoxTest, ABoxMadeFromAPlaceholderTakesItsPlaceAndLook) {
    auto bg = Node::create();
    scene->addChild(bg);
    auto before = Node::create();
    bg->addChild(before, 1);
    auto field = Node::create();
    field->setName("mobile_num_textfield");
    field->setAnchorPoint({0, 0.5f});
    field->setPosition(12, 34);
    bg->addChild(field, 3);
    auto after = Node::create();
    bg->addChild(after, 5);

    // The single font size of 26 serves both the typed text and the placeholder.
    EditBox::PlaceholderLook look{{320, 44}, "请输入手机号", 26, {10, 20, 30}, {200, 200, 200}};
    auto b = EditBox::createInPlaceOf(field, look);
    // The old node is detached, so a lookup by name finds the new box and not the placeholder.
    EXPECT_EQ(field->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), bg.get());
    EXPECT_EQ(bg->getChildByName("mobile_num_textfield"), b);
    EXPECT_EQ(b->getLocalZOrder(), 3);
    EXPECT_EQ(bg->getChildren()[1], b);  // between its old neighbours
    EXPECT_EQ(b->getContentSize(), engine::Size(320, 44));
    EXPECT_EQ(b->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(b->getPosition(), engine::Vec2(12, 34));
    EXPECT_EQ(b->getPlaceHolder(), "请输入手机号");
    EXPECT_EQ(b->getFontSize(), 26);
    EXPECT_EQ(b->getPlaceholderFontSize(), 26);
    EXPECT_EQ(b->getFontColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(b->getPlaceholderFontColor(), engine::Color3B(200, 200, 200));
    EXPECT_EQ(b->getDisplayText(), "请输入手机号");

    // A layout's text field hands over its own look.
    auto tf = engine::TextField::create("请输入密码", "Helvetica", 22);
    tf->setName("bank_pwd_textfield");
    tf->setContentSize({280, 36});
    tf->setTextColor({1, 2, 3, 255});
    tf->setPlaceHolderColor({9, 8, 7, 255});
    bg->addChild(tf);
    // Without a look argument, size, placeholder, font size and colours are read from the text
    // field itself. Its colours have an alpha part, which the box's three-part colours leave out.
    auto pwd = EditBox::createInPlaceOf(tf);
    EXPECT_EQ(bg->getChildByName("bank_pwd_textfield"), pwd);
    EXPECT_EQ(pwd->getContentSize(), engine::Size(280, 36));
    EXPECT_EQ(pwd->getPlaceHolder(), "请输入密码");
    EXPECT_EQ(pwd->getFontSize(), 22);
    EXPECT_EQ(pwd->getFontColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(pwd->getPlaceholderFontColor(), engine::Color3B(9, 8, 7));
    EXPECT_EQ(tf->getParent(), nullptr);

    // A placeholder without a parent still yields a box, but it is attached to nothing and the log
    // says so.
    auto loose = EditBox::createInPlaceOf(Node::create(), look);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_TRUE(engine::Log::contains("has no parent"));
}

TEST_F(EditBoxTest, TypingKeepsToTheMaxLengthAndTheKeyboardsCharacters) {
    struct Case {
        int maxLength;
        Mode mode;
        Flag flag;
        const char* typed;
        const char* kept;
    };
    // Characters the mode refuses do not use up the limit: "138-0013-8000x" has 14 characters, yet
    // all 11 digits survive a limit of 11. The limit counts characters and not bytes, so three
    // Chinese characters fit in 3. Capital letters are applied to the stored text, whereas a
    // password is stored as typed.
    const Case cases[] = {
        {20, Mode::SingleLine, Flag::None, "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {11, Mode::PhoneNumber, Flag::None, "138-0013-8000x", "13800138000"},
        {11, Mode::PhoneNumber, Flag::None, "+86*1#", "+86*1#"},
        {2, Mode::Numeric, Flag::None, "123", "12"},
        {2, Mode::Numeric, Flag::None, "a9b", "9"},
        {10, Mode::Decimal, Flag::None, "1.5e", "1.5"},
        {8, Mode::SingleLine, Flag::None, "ab\ncd", "abcd"},
        {0, Mode::Any, Flag::None, "line\nnext", "line\nnext"},
        {3, Mode::SingleLine, Flag::None, "中文测试", "中文测"},
        {0, Mode::SingleLine, Flag::None, "中文测试", "中文测试"},
        {14, Mode::SingleLine, Flag::InitialCapsWord, "tom and jerry", "Tom And Jerry"},
        {0, Mode::SingleLine, Flag::InitialCapsSentence, "hi. who? me", "Hi. Who? Me"},
        {0, Mode::SingleLine, Flag::InitialCapsAllCharacters, "abc1", "ABC1"},
        {18, Mode::SingleLine, Flag::Password, "secret", "secret"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto b = box(c.maxLength, c.mode, c.flag);
        // type reports that the box accepted input, so it is true even when some characters were
        // refused.
        EXPECT_TRUE(b->type(c.typed));
        EXPECT_EQ(b->getText(), c.kept);
        // The boxes share one name and position, so each leaves before the next arrives.
        b->removeFromParent();
    }
}

TEST_F(EditBoxTest, SetTextIsCutToo) {
    auto b = box(20);
    b->setText("一二三四五六七八九十一二三四五六七八九十一二三四五");  // 25 characters
    EXPECT_EQ(EditBox::characterCount(b->getText()), 20u);
    // Lowering the limit shortens text that is already there, without waiting for the next edit.
    b->setMaxLength(4);
    EXPECT_EQ(b->getText(), "一二三四");
}

TEST_F(EditBoxTest, PasswordsShowMasked) {
    auto b = box(18, Mode::SingleLine, Flag::Password);
    b->setPlaceHolder("密码");
    // An empty password box shows its placeholder in plain text; the mask applies to typed text.
    EXPECT_EQ(b->getDisplayText(), "密码");
    b->type("ab中");
    // One mark per character: "ab中" is 5 bytes in UTF-8 but 3 characters.
    EXPECT_EQ(b->getDisplayText(), "\u25CF\u25CF\u25CF");
    EXPECT_EQ(b->getText(), "ab中");
}

TEST_F(EditBoxTest, EventsComeInAPhonesOrder) {
    auto b = box(2);
    // Set before the handler is installed, so it adds nothing to the list, but it shows that Began
    // still sees the old text.
    b->setText("x");
    std::vector<std::string> seen;
    b->setEventHandler([&](EditBox::Event e, EditBox* eb) {
        // Indexed by the enum's value, so the names have to stay in the order of EditBox::Event.
        static const char* names[] = {"began", "changed", "ended", "return"};
        seen.push_back(std::string(names[static_cast<int>(e)]) + ":" + eb->getText());
    });
    b->type("abc");
    // The empty "changed:" is the old "x" being cleared. After that each accepted character sends
    // one event, and "c", refused by the limit of 2, sends none.
    EXPECT_EQ(seen, (std::vector<std::string>{"began:x", "changed:", "changed:a", "changed:ab", "ended:ab",
                                              "return:ab"}));

    seen.clear();
    ASSERT_TRUE(b->openKeyboard());
    EXPECT_TRUE(b->openKeyboard());  // already open: no second began
    b->deleteBackward();
    b->closeKeyboard(false);  // dismissed, not the return key
    // Dismissing the keyboard ends the editing but sends no return event, so a form that submits
    // on return is not triggered.
    EXPECT_EQ(seen, (std::vector<std::string>{"began:ab", "changed:a", "ended:a"}));
    EXPECT_EQ(b->insertText("z"), 0);  // keyboard closed
}

// Turns each delegate call into a string, so that order and text can be compared at once.
struct Recorder : EditBox::Delegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { calls.push_back("changed " + t); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
};

TEST_F(EditBoxTest, ADelegateHearsWhileItLives) {
    auto b = box();
    auto d = std::make_shared<Recorder>();
    b->setDelegate(d);
    b->type("k");
    EXPECT_EQ(d->calls, (std::vector<std::string>{"began", "changed k", "ended", "return"}));
    std::weak_ptr<Recorder> gone = d;
    // The box does not own its delegate: this was the last strong reference, and the expired
    // pointer below proves it.
    d.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(b->type("again"));  // nobody to call, nothing breaks
}

TEST_F(EditBoxTest, HiddenOrDisabledBoxesTakeNoInputAndATapOpensTheKeyboard) {
    auto b = box();
    int began = 0;
    // Adds 1 for Began and 0 for other events, so the final count of 1 also shows that the refused
    // attempts did not begin editing.
    b->setEventHandler([&](EditBox::Event e, EditBox*) { began += e == EditBox::Event::Began; });
    b->setVisible(false);
    EXPECT_FALSE(b->type("x"));
    // Shown again before being disabled, so that each condition is tested alone.
    b->setVisible(true);
    b->setEnabled(false);
    EXPECT_FALSE(b->type("x"));
    EXPECT_TRUE(engine::Log::contains("takes no input now"));
    EXPECT_EQ(b->getText(), "");
    b->setEnabled(true);

    auto* d = director()->getEventDispatcher();
    // A tap is a press and a release at the same point, here the box's own position.
    d->dispatchTouch(engine::EventTouch::EventCode::BEGAN, 1, {400, 300});
    d->dispatchTouch(engine::EventTouch::EventCode::ENDED, 1, {400, 300});
    EXPECT_TRUE(b->isEditing());
    EXPECT_EQ(began, 1);
}

TEST_F(EditBoxTest, AHandlerMayDropTheBoxWhileTyping) {
    auto b = box();
    std::weak_ptr<EditBox> weak = b;
    b->setEventHandler([&](EditBox::Event e, EditBox* eb) {
        // Return is the last event of type, so the box loses its last owner while type is still on
        // the stack.
        if (e == EditBox::Event::Returned) eb->removeFromParent();
    });
    EditBox* raw = b.get();
    b.reset();  // the scene holds it until the handler removes it
    // type has to keep the box alive until it returns. Afterwards the box is gone and raw must not
    // be used.
    EXPECT_TRUE(raw->type("bye"));
    EXPECT_TRUE(weak.expired());
}

}  // namespace
