/*
 * Drives widgets with injected touches in a scene supplied by the base fixture. Buttons from the
 * fixture's helper append "name:event" to one shared list, so a single comparison covers both
 * which widget heard a touch and in what order; tests with several phases clear the list between
 * them. The remaining tests cover text measuring, limits on values and text length, deep copies of
 * a widget tree, and what an ancestor widget hears of touches on its descendants.
 */
#include "EngineFixture.h"

#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/ImageView.h"
#include "engine/InputInjector.h"
#include "engine/Label.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "engine/TextField.h"
#include "engine/TextMetrics.h"

#include <gmock/gmock.h>

using namespace engine;
using enginetest::EngineFixture;
using TouchType = Widget::TouchEventType;

namespace {

const char* nameOf(TouchType t) {
    switch (t) {
    case TouchType::BEGAN: return "began";
    case TouchType::MOVED: return "moved";
    case TouchType::ENDED: return "ended";
    case TouchType::CANCELED: return "canceled";
    }
    // Reached only by a value outside the four named events.
    return "?";
}

class WidgetTest : public EngineFixture {
protected:
    std::vector<std::string> heard;

    // A 100 x 50 button with its lower-left corner at (x, y).
    std::shared_ptr<Button> button(const std::string& name, float x, float y) {
        auto b = Button::create();
        b->setName(name);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({100, 50});
        // With the anchor at the lower-left corner, the button covers x to x + 100 and y to y +
        // 50, which the tap points in the tests rely on.
        b->setAnchorPoint({0, 0});
        b->setPosition(x, y);
        // Both listeners write to the same list, so a full tap reads began, ended, click. They
        // capture the fixture, which must outlive the button.
        b->addTouchEventListener([this](Widget* w, TouchType t) { heard.push_back(w->getName() + ":" + nameOf(t)); });
        b->addClickEventListener([this](Widget* w) { heard.push_back(w->getName() + ":click"); });
        return b;
    }
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenTheTouchEndsInside) {
    auto ok = button("ok", 0, 0);
    scene->addChild(ok);
    InputInjector::tap({50, 25});
    EXPECT_THAT(heard, testing::ElementsAre("ok:began", "ok:ended", "ok:click"));

    heard.clear();
    // The single move step lands outside the button, so the release arrives as canceled and there
    // is no click.
    InputInjector::drag({50, 25}, {300, 300}, 1);
    EXPECT_THAT(heard, testing::ElementsAre("ok:began", "ok:moved", "ok:canceled"));

    heard.clear();
    InputInjector::tap({150, 25});
    EXPECT_TRUE(heard.empty());
}

TEST_F(WidgetTest, DisabledHiddenOrUntouchableButtonsLetTouchesThrough) {
    auto under = button("under", 0, 0);
    auto over = button("over", 0, 0);
    scene->addChild(under);
    // The upper button sits inside a Layout so that the cases below can also switch off its
    // parent.
    auto holder = Layout::create();
    holder->addChild(over);
    scene->addChild(holder);

    InputInjector::tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("over:began", "over:ended", "over:click"));

    // Calling set(true) switches one thing off and set(false) restores it, so each case starts
    // from the same working state.
    struct Case { const char* what; std::function<void(bool)> set; };
    for (const auto& c : std::vector<Case>{
             {"disabled", [&](bool on) { over->setEnabled(!on); }},
             {"disabled parent widget", [&](bool on) { holder->setEnabled(!on); }},
             {"hidden parent", [&](bool on) { holder->setVisible(!on); }},
             {"touch off", [&](bool on) { over->setTouchEnabled(!on); }},
         }) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.set(true);
        InputInjector::tap({10, 10});
        EXPECT_THAT(heard, testing::ElementsAre("under:began", "under:ended", "under:click"));
        c.set(false);
    }
    heard.clear();
    over->setSwallowTouches(false);
    InputInjector::tap({10, 10});
    // With swallowing off, both buttons hear the touch, the upper one first in each phase. Its
    // click comes straight after its own ended event, before the lower button hears that the touch
    // has ended.
    EXPECT_THAT(heard, testing::ElementsAre("over:began", "under:began", "over:ended", "over:click", "under:ended",
                                            "under:click"));
}

TEST_F(WidgetTest, ClippingPanelHidesTheOutsidePartOfItsChildren) {
    auto panel = Layout::create();
    panel->setContentSize({60, 60});
    panel->setClippingEnabled(true);
    auto inner = button("inner", 0, 0);  // 100 wide: sticks out of the panel
    panel->addChild(inner);
    scene->addChild(panel);
    // x = 80 is within the button's width of 100 but past the panel's 60, so the clip must reject
    // it; x = 30 is inside both.
    InputInjector::tap({80, 10});
    EXPECT_TRUE(heard.empty());
    InputInjector::tap({30, 10});
    EXPECT_THAT(heard, testing::ElementsAre("inner:began", "inner:ended", "inner:click"));
}

TEST_F(WidgetTest, ButtonThatClosesItsDialogInTheClickCallbackIsSafe) {
    auto dialog = Layout::create();
    auto close = button("close", 0, 0);
    dialog->addChild(close);
    scene->addChild(dialog);
    // A weak pointer watches the button without keeping it alive.
    std::weak_ptr<Button> weakClose = close;
    bool aliveDuringCallback = false;
    close->addClickEventListener([&](Widget* w) {
        w->getParent()->removeFromParent();  // the scene held the dialog, the dialog the button
        aliveDuringCallback = !weakClose.expired();
        w->setName("still-usable");
    });
    // The test gives up its own references so that the scene's tree alone owns the button.
    // Removing the dialog in the callback would then destroy the button in the middle of its own
    // click unless the touch handling holds on to it.
    close.reset();
    dialog.reset();
    InputInjector::tap({10, 10});
    EXPECT_TRUE(aliveDuringCallback);
    // That hold must end with the tap, or closed dialogs would stay in memory.
    EXPECT_TRUE(weakClose.expired());
}

TEST_F(WidgetTest, ButtonShowsThePictureOfItsState) {
    auto b = Button::create("n.png", "p.png", "d.png");
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize({40, 40});
    b->setPosition(100, 100);
    scene->addChild(b);
    EXPECT_EQ(b->getCurrentFile(), "n.png");
    InputInjector::touchBegan({100, 100});
    EXPECT_EQ(b->getCurrentFile(), "p.png");
    InputInjector::touchEnded({100, 100});
    b->setBright(false);
    EXPECT_EQ(b->getCurrentFile(), "d.png");
    // Bright is restored first, so that the "d.png" seen next comes from setEnabled(false) alone.
    b->setBright(true);
    b->setEnabled(false);
    EXPECT_EQ(b->getCurrentFile(), "d.png");
}

TEST_F(WidgetTest, TextWidthRuleCountsFullWidthCharactersAsOneFontSize) {
    struct Case { const char* text; float size; float maxWidth; float width; float height; };
    // A half-width character takes half the font size, so "abc" at 20 is 3 * 10 = 30, and "a你1！"
    // at 28 is 14 + 28 + 14 + 28 = 84. Width is that of the longest line and height is lines times
    // font size: "ab\ncdef" at 10 gives 4 * 5 = 20 by 2 * 10 = 20. A maxWidth of 0 means no
    // wrapping.
    for (auto c : std::vector<Case>{
             {"abc", 20, 0, 30, 20},
             {"你好", 20, 0, 40, 20},
             {"a你1！", 28, 0, 28 * 3, 28},          // the full-width "！" is one size wide
             {"", 20, 0, 0, 20},
             {"ab\ncdef", 10, 0, 20, 20},
             {"你好世界", 20, 50, 40, 40},          // wraps before the third character
             {"\xff" "a", 20, 0, 20, 20},           // a malformed byte is one half-width character
         }) {
        SCOPED_TRACE(c.text);
        Size s = TextMetrics::measure(c.text, c.size, c.maxWidth);
        EXPECT_FLOAT_EQ(s.width, c.width);
        EXPECT_FLOAT_EQ(s.height, c.height);
    }
    auto t = Text::create("金币 x10", "Helvetica-Bold", 24);
    // Two full-width characters at 24 and four half-width ones at 12, the space included, make 96.
    EXPECT_FLOAT_EQ(t->getContentSize().width, 24 * 2 + 12 * 4);
    t->setTextAreaSize({48, 0});
    EXPECT_EQ(t->getLineCount(), 2);  // "金币" and " x10", 48 each
    EXPECT_FLOAT_EQ(t->getContentSize().width, 48);
    auto label = Label::createWithSystemFont("一二三四五", "", 28, {56, 0});
    // A width of 56 holds two characters of 28, so five characters need three lines, 3 * 28 = 84
    // high.
    EXPECT_EQ(label->getStringNumLines(), 3);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 84);
}

TEST_F(WidgetTest, CheckBoxSliderBarAndAtlasKeepTheirValues) {
    auto box = CheckBox::create();
    box->setContentSize({40, 40});
    box->setPosition(20, 20);
    scene->addChild(box);
    box->addEventListener([&](CheckBox*, CheckBox::EventType t) {
        heard.push_back(t == CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    InputInjector::tap({20, 20});
    InputInjector::tap({20, 20});
    // Selecting from code changes the state without calling the listener, so the list below still
    // holds only the two taps.
    box->setSelected(true);
    EXPECT_THAT(heard, testing::ElementsAre("selected", "unselected"));
    EXPECT_TRUE(box->isSelected());

    auto slider = Slider::create();
    slider->setContentSize({200, 20});
    slider->setPosition(300, 100);  // spans x 200..400
    scene->addChild(slider);
    std::vector<int> percents;
    slider->addEventListener([&](Slider* s, Slider::EventType) { percents.push_back(s->getPercent()); });
    InputInjector::drag({250, 100}, {450, 100}, 2);
    // The touch at 250 is 50 along a track of 200, so 25. The two steps of 100 reach 350, which is
    // 75, and 450, which is past the end and held at 100. The release adds no further value.
    EXPECT_THAT(percents, testing::ElementsAre(25, 75, 100));
    slider->setPercent(140);
    EXPECT_EQ(slider->getPercent(), 100);

    auto bar = LoadingBar::create();
    bar->setPercent(-5);
    EXPECT_EQ(bar->getPercent(), 0);
    bar->setPercent(250);
    EXPECT_EQ(bar->getPercent(), 100);

    auto atlas = TextAtlas::create("1234", "wealth_atlas.png", 18, 26, ".");
    // Four characters of 18 by 26 make 72 by 26.
    EXPECT_EQ(atlas->getContentSize(), Size(72, 26));
    EXPECT_EQ(atlas->getDisplayText(), "1234");
}

TEST_F(WidgetTest, TextFieldKeepsItsMaximumLengthInCharacters) {
    auto field = TextField::create("手机号", "", 24);
    field->setMaxLengthEnabled(true);
    // The limit counts characters, not UTF-8 bytes: "密码" uses two of the three places although it
    // takes six bytes.
    field->setMaxLength(3);
    EXPECT_EQ(field->getDisplayText(), "手机号");
    EXPECT_TRUE(field->insertText("密码"));
    // Only "1" fits. The rest is dropped and the call still returns true; false is for text of
    // which nothing could be added, as with "x" below.
    EXPECT_TRUE(field->insertText("12"));
    EXPECT_EQ(field->getString(), "密码1");
    EXPECT_FALSE(field->insertText("x"));
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "密码");
    field->setPasswordEnabled(true);
    EXPECT_EQ(field->getDisplayText(), "**");
    // Text set from code is cut to the limit as well.
    field->setString("abcdef");
    EXPECT_EQ(field->getString(), "abc");
}

TEST_F(WidgetTest, CloneCopiesARowTemplateDeeply) {
    auto row = Layout::create();
    row->setName("row");
    row->setContentSize({300, 60});
    row->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    row->setBackGroundColor({10, 20, 30});
    auto title = Text::create("名字", "", 20);
    title->setName("title");
    row->addChild(title);
    auto go = button("go", 200, 5);
    go->setTitleText("领取");
    go->setTag(11);
    row->addChild(go, 2);
    // User data belongs to the template alone; the clone must come out without it.
    row->setUserData(std::string("template only"));

    auto copy = row->cloneAs<Layout>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_FALSE(copy->getUserData().has_value());
    auto copiedTitle = copy->getChildAs<Text>("title");
    auto copiedGo = copy->getChildAs<Button>("go");
    ASSERT_TRUE(copiedTitle && copiedGo);
    EXPECT_EQ(copiedGo->getTitleText(), "领取");
    EXPECT_EQ(copiedGo->getTag(), 11);
    EXPECT_EQ(copiedGo->getLocalZOrder(), 2);
    // Changing the copy must leave the template's title as it was, which shows that children are
    // cloned and not shared.
    copiedTitle->setString("other");
    EXPECT_EQ(title->getString(), "名字");

    copy->setPosition(0, 400);
    scene->addChild(copy);
    // The copy sits at (0, 400) and its button at (200, 5) within it, so the button covers
    // 200..300 by 405..455. The template never entered the scene, so these events show that the
    // listeners were copied too.
    InputInjector::tap({210, 410});
    EXPECT_THAT(heard, testing::ElementsAre("go:began", "go:ended", "go:click"));
}

TEST_F(WidgetTest, AncestorWidgetHearsItsDescendantsTouches) {
    struct Catcher : Layout {
        std::vector<std::string>* log = nullptr;
        // Called before the touched widget's own listener, for began and ended alike; the click is
        // not passed up.
        void interceptTouchEvent(TouchType t, Widget* sender, Touch*) override {
            log->push_back("list<-" + sender->getName() + ":" + nameOf(t));
        }
    };
    auto list = std::make_shared<Catcher>();
    // Must be set before the first touch, as the handler uses the pointer without a null check.
    list->log = &heard;
    list->setContentSize({500, 500});
    auto item = button("item", 0, 0);
    list->addChild(item);
    scene->addChild(list);
    InputInjector::tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("list<-item:began", "item:began", "list<-item:ended", "item:ended",
                                            "item:click"));
}

}  // namespace
