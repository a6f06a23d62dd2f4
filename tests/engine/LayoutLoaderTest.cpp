#include "EngineFixture.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/InputInjector.h"
#include "engine/Layout.h"
#include "engine/LayoutComponent.h"
#include "engine/LayoutLoader.h"
#include "engine/ListView.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Timeline.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using enginetest::EngineFixture;

namespace {

class LayoutLoaderTest : public EngineFixture {
protected:
    std::filesystem::path root;

    void SetUp() override {
        EngineFixture::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("layout-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root);
        FileUtils::reset();
        FileUtils::instance().setResourceRoot(root.string());
        ArmatureDataManager::reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        FileUtils::reset();
        ArmatureDataManager::reset();
        std::filesystem::remove_all(root);
    }
    void write(const std::string& rel, const std::string& content) {
        auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << content;
    }
};

const char* kLogin = R"({
  "root": { "kind": "Layer", "name": "login_layer", "size": [1364, 768], "children": [
    { "kind": "Panel", "name": "bg_panel", "size": [400, 300], "position": [100, 100],
      "backgroundColorType": "solid", "backgroundColor": [0, 0, 0], "backgroundOpacity": 191, "clipping": true,
      "children": [
        { "kind": "Button", "name": "guest_btn", "position": [100, 50], "size": [120, 60], "title": "游客登录", "zOrder": 2 },
        { "kind": "Text", "name": "tip", "text": "欢迎 hi", "fontSize": 20, "position": [10, 10], "anchor": [0, 0] },
        { "kind": "TextField", "name": "account", "placeholder": "账号", "maxLength": 11, "size": [200, 40] },
        { "kind": "Node", "name": "holder", "visible": false, "tag": 42,
          "children": [ { "kind": "ImageView", "name": "logo", "image": "images/none.png" } ] }
      ] }
  ] }
})";

TEST_F(LayoutLoaderTest, BuildsTheTreeWithTheProperties) {
    write("ui/ui_3/login_layer.json", kLogin);
    auto layer = LayoutLoader::createNode("ui/ui_3/login_layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getName(), "login_layer");
    auto panel = layer->getChildAs<Layout>("bg_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 191);
    EXPECT_EQ(panel->getContentSize(), Size(400, 300));

    auto guest = layer->findDescendantAs<Button>("guest_btn");
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getTitleText(), "游客登录");
    EXPECT_EQ(guest->getContentSize(), Size(120, 60));
    EXPECT_EQ(panel->getChildren().back(), guest) << "z 2 is above its siblings";

    auto tip = layer->findDescendantAs<Text>("tip");
    EXPECT_FLOAT_EQ(tip->getContentSize().width, 20 * 2 + 10 * 3);
    EXPECT_EQ(layer->findDescendantAs<TextField>("account")->getMaxLength(), 11);
    EXPECT_EQ(layer->findDescendantByName("holder")->getTag(), 42);
    EXPECT_NE(layer->findDescendantByName("logo"), nullptr);

    // Loaded widgets work: the button clicks where the file put it.
    int clicks = 0;
    guest->addClickEventListener([&](Widget*) { ++clicks; });
    scene->addChild(layer);
    InputInjector::tap({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(LayoutLoader::exists("ui/ui_3/login_layer.csb"));
}

TEST_F(LayoutLoaderTest, BadFilesGiveAClearErrorAndNoTree) {
    struct Case { const char* what; const char* content; const char* logged; };
    const std::vector<Case> cases = {
        {"not JSON", "{ \"root\": { \"kind\": ", "not valid JSON"},
        {"no root", "{ \"timeline\": {} }", "needs a \"root\""},
        {"unknown kind", R"({"root": {"kind": "Layer", "children": [{"kind": "Gizmo", "name": "g"}]}})",
         "root/g: unknown kind \"Gizmo\""},
        {"wrong type", R"({"root": {"kind": "Node", "name": "r", "children": [{"kind": "Text", "name": "t", "fontSize": "big"}]}})",
         "r/t: \"fontSize\" must be a number"},
        {"bad colour", R"({"root": {"kind": "Node", "color": [300, 0, 0]}})", "\"color\" must be [r, g, b] of 0-255"},
        {"bad word", R"({"root": {"kind": "Panel", "backgroundColorType": "plaid"}})", "must be one of \"none\""},
        {"children not a list", R"({"root": {"kind": "Node", "children": {}}})", "\"children\" must be a list"},
        {"embeds itself", R"({"root": {"kind": "Node", "children": [{"kind": "ProjectNode", "file": "ui/bad"}]}})",
         "embeds itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log::clear();
        write("ui/bad.json", c.content);
        EXPECT_EQ(LayoutLoader::createNode("ui/bad"), nullptr);
        EXPECT_TRUE(Log::contains("ui/bad.json")) << Log::recent().back();
        EXPECT_TRUE(Log::contains(c.logged)) << Log::recent().back();
    }
    Log::clear();
    EXPECT_EQ(LayoutLoader::createNode("ui/missing"), nullptr);
    EXPECT_TRUE(Log::contains("layout not found: ui/missing"));
    EXPECT_FALSE(LayoutLoader::exists("ui/missing"));
    EXPECT_EQ(LayoutLoader::createNode("../outside"), nullptr);
}

TEST_F(LayoutLoaderTest, RelativeLayoutFollowsTheResizedRoot) {
    write("ui/docked.json", R"({"root": {"kind": "Panel", "size": [1364, 768], "children": [
        {"kind": "Button", "name": "close", "size": [40, 40], "anchor": [0.5, 0.5],
         "layout": {"horizontalEdge": "right", "verticalEdge": "top", "right": 20, "top": 10}},
        {"kind": "Panel", "name": "bar", "size": [10, 50],
         "layout": {"stretchWidth": true, "left": 100, "right": 100, "percentY": 0.5}}]}})");
    auto root = LayoutLoader::createNode("ui/docked");
    ASSERT_NE(root, nullptr);
    auto close = root->getChildByName("close");
    EXPECT_EQ(close->getPosition(), Vec2(1364 - 20 - 20, 768 - 10 - 20));
    root->setContentSize({1024, 768});
    LayoutComponent::doLayout(*root);
    EXPECT_EQ(close->getPosition(), Vec2(1024 - 40, 768 - 30));
    auto bar = root->getChildByName("bar");
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 824);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 384);
    auto copy = close->clone();
    ASSERT_NE(copy->getLayoutComponent(), nullptr);
    EXPECT_FLOAT_EQ(copy->getLayoutComponent()->getRightMargin(), 20);
}

const char* kAnimated = R"({
  "root": {"kind": "Node", "name": "ani", "children": [{"kind": "Sprite", "name": "light", "opacity": 0}]},
  "timeline": {"duration": 1.2,
    "clips": [{"name": "shine", "start": 0.6, "end": 1.2}],
    "events": [{"time": 0.3, "name": "spark"}],
    "tracks": [{"node": "light", "property": "opacity", "keys": [[0, 0], [0.6, 255], [1.2, 55]]},
               {"node": "", "property": "visible", "keys": [[0, true], [1.0, false]]}]}
})";

TEST_F(LayoutLoaderTest, TimelinePlaysClipsToExactValuesAtExactTimes) {
    write("animation/shine.json", kAnimated);
    auto node = LayoutLoader::createNode("animation/shine");
    auto tl = LayoutLoader::createTimeline("animation/shine");
    ASSERT_TRUE(node && tl);
    EXPECT_TRUE(tl->IsAnimationInfoExists("default"));
    scene->addChild(node);
    node->runAction(tl);
    auto light = node->getChildByName("light");
    std::vector<std::string> seen;
    tl->setFrameEventCallFunc([&](const std::string& e) { seen.push_back(e + "@" + std::to_string(director()->getTotalTime())); });
    tl->setLastFrameCallFunc([&] { seen.push_back("end@" + std::to_string(director()->getTotalTime())); });

    tl->gotoFrameAndPlay(0, false);
    run(0.3);
    EXPECT_EQ(light->getOpacity(), 128);
    run(0.3);
    EXPECT_EQ(light->getOpacity(), 255);
    run(0.6);
    EXPECT_EQ(light->getOpacity(), 55);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(tl->isPlaying());
    run(1);
    EXPECT_THAT(seen, testing::ElementsAre("spark@0.300000", "end@1.200000"));

    seen.clear();
    tl->setTimeSpeed(0.5f);
    ASSERT_TRUE(tl->play("shine", true));
    run(0.6);  // half speed: 0.3 s into the clip
    EXPECT_EQ(light->getOpacity(), 155);
    run(0.6);  // the clip's end, then around again
    EXPECT_THAT(seen, testing::ElementsAre("end@3.400000"));
    EXPECT_TRUE(tl->isPlaying());
    EXPECT_FALSE(tl->play("missing", false));
}

TEST_F(LayoutLoaderTest, TimelineStopsWithItsNode) {
    write("animation/shine.json", kAnimated);
    auto node = LayoutLoader::createNode("animation/shine");
    auto tl = LayoutLoader::createTimeline("animation/shine");
    int ends = 0;
    tl->setLastFrameCallFunc([&] { ++ends; });
    node->runAction(tl);
    tl->gotoFrameAndPlay(0, true);
    run(2);
    EXPECT_EQ(ends, 0) << "off the scene";
    scene->addChild(node);
    run(1.2);
    EXPECT_EQ(ends, 1);
    tl->setLastFrameCallFunc([&] {
        ++ends;
        node->removeFromParent();
        node.reset();
    });
    run(5);
    EXPECT_EQ(ends, 2);
}

TEST_F(LayoutLoaderTest, EmbeddedLayoutKeepsItsTimelineUnderTheNodesTag) {
    write("plugin/ui/btn_ani.json", kAnimated);
    write("plugin/ui/top_ani_ui.json", R"({"root": {"kind": "Node", "children": [
        {"kind": "Button", "name": "btn", "size": [80, 80]},
        {"kind": "ProjectNode", "file": "plugin/ui/btn_ani", "name": "btn_ani", "tag": 7, "position": [5, 6]}]}})");
    auto root = LayoutLoader::createNode("plugin/ui/top_ani_ui");
    ASSERT_NE(root, nullptr);
    auto ani = root->getChildByName("btn_ani");
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->getPosition(), Vec2(5, 6));
    EXPECT_NE(ani->getChildByName("light"), nullptr);
    auto tl = std::dynamic_pointer_cast<Timeline>(ani->getActionByTag(ani->getTag()));
    ASSERT_NE(tl, nullptr);
    EXPECT_FALSE(tl->isPlaying());
    scene->addChild(root);
    tl->gotoFrameAndPlay(0, true);
    run(0.6);
    EXPECT_EQ(ani->getChildByName("light")->getOpacity(), 255);
}

TEST_F(LayoutLoaderTest, SkeletalAnimationPlaysMovementsWithEvents) {
    write("lomj/animation/lodingMatchTable.json", R"({"armature": "lodingMatchTable",
        "animations": [{"name": "play", "duration": 1.5, "loop": true, "events": [{"time": 0.5, "name": "step"}]},
                       {"name": "once", "duration": 0.4}]})");
    auto& data = ArmatureDataManager::getInstance();
    ASSERT_TRUE(data.addArmatureFileInfo("lomj/animation/lodingMatchTable.json"));
    auto arm = Armature::create("lodingMatchTable");
    std::vector<std::string> seen;
    arm->getAnimation()->setFrameEventCallFunc([&](const std::string& e) { seen.push_back(e); });
    arm->getAnimation()->setMovementEventCallFunc([&](Armature*, ArmatureAnimation::MovementEventType t, const std::string& id) {
        seen.push_back(id + (t == ArmatureAnimation::MovementEventType::START      ? ":start"
                             : t == ArmatureAnimation::MovementEventType::COMPLETE ? ":complete"
                                                                                    : ":loop"));
    });
    ASSERT_TRUE(arm->getAnimation()->playWithIndex(0));
    run(1.5);
    EXPECT_TRUE(seen.empty() || seen == std::vector<std::string>{"play:start"}) << "off the scene nothing moves";
    scene->addChild(arm);
    run(1.5);
    EXPECT_THAT(seen, testing::ElementsAre("play:start", "step", "play:loop"));
    data.removeArmatureFileInfo("lomj/animation/lodingMatchTable.json");
    EXPECT_EQ(data.getArmatureData("lodingMatchTable"), nullptr);
    seen.clear();
    ASSERT_TRUE(arm->getAnimation()->play("once"));
    run(0.4);
    EXPECT_THAT(seen, testing::ElementsAre("once:start", "once:complete"));
    EXPECT_FALSE(arm->getAnimation()->isPlaying());

    write("lomj/animation/bad.json", R"({"armature": "x", "animations": [{"name": 3}]})");
    Log::clear();
    EXPECT_FALSE(data.addArmatureFileInfo("lomj/animation/bad.json"));
    EXPECT_TRUE(Log::contains("malformed file lomj/animation/bad.json"));
}

TEST_F(LayoutLoaderTest, OtherPartsRegisterTheirOwnKinds) {
    struct Gauge : Widget {
        int level = 0;
        std::string getKind() const override { return "Gauge"; }
    };
    LayoutLoader::registerKind("Gauge", {[] { return std::make_shared<Gauge>(); },
                                         [](Node& n, const LayoutProperties& p) {
                                             static_cast<Gauge&>(n).level = p.integer("level").value_or(0);
                                         },
                                         {}});
    auto n = LayoutLoader::createNodeFromJson(nlohmann::json::parse(R"({"root": {"kind": "Gauge", "level": 3}})"), "inline");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(std::static_pointer_cast<Gauge>(n)->level, 3);
    EXPECT_TRUE(LayoutLoader::isKnownKind("Gauge"));
}

}  // namespace

namespace {

TEST_F(LayoutLoaderTest, ListViewTakesItsLayoutChildrenAsItems) {
    write("ui/list.json", R"({"root": {"kind": "Panel", "size": [400, 400], "children": [
        {"kind": "ListView", "name": "win_list", "size": [300, 200], "direction": "vertical", "itemsMargin": 4,
         "children": [{"kind": "Panel", "name": "row_1", "size": [300, 40]},
                      {"kind": "Panel", "name": "row_2", "size": [300, 40]}]},
        {"kind": "ScrollView", "name": "grid", "size": [300, 200], "innerSize": [300, 600],
         "children": [{"kind": "Button", "name": "cell", "size": [50, 50]}]}]}})");
    auto root = LayoutLoader::createNode("ui/list");
    ASSERT_NE(root, nullptr);
    auto list = std::dynamic_pointer_cast<ListView>(root->getChildByName("win_list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "row_2");
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 4);
    auto grid = std::dynamic_pointer_cast<ScrollView>(root->getChildByName("grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getInnerContainerSize(), Size(300, 600));
    EXPECT_NE(grid->getChildByName("cell"), nullptr);
    EXPECT_NE(root->findDescendantByName("cell"), nullptr);
}

}  // namespace
