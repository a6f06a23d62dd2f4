#include "engine/AnimationCache.h"
#include "engine/JpegWriter.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include "TempWritableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::PropertyList;
using engine::SpriteFrameCache;
using engine::TextureCache;
using nlohmann::json;

std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" + body + "</plist>";
}

const char* kSheetFormat2 = R"(<dict>
  <key>frames</key>
  <dict>
    <key>voice_1.png</key>
    <dict>
      <key>frame</key><string>{{2,2},{60,80}}</string>
      <key>offset</key><string>{-1,2}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{1,0},{60,80}}</string>
      <key>sourceSize</key><string>{64,84}</string>
    </dict>
    <key>voice_2.png</key>
    <dict>
      <key>frame</key><string>{{64,2},{30,40}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{30,40}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>voice.jpg</string>
    <key>size</key><string>{128,128}</string>
  </dict>
</dict>)";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        res_ = folder_.root() + "/res/";
        engine::FileUtils::instance().setResourceRoot(res_);
        SpriteFrameCache::reset();
        TextureCache::reset();
        engine::AnimationCache::destroyInstance();
    }
    void TearDown() override {
        SpriteFrameCache::reset();
        TextureCache::reset();
        engine::AnimationCache::destroyInstance();
    }
    void put(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(res_ + rel).parent_path());
        std::ofstream(res_ + rel, std::ios::binary) << text;
    }
    void putPicture(const std::string& rel, int w, int h) {
        auto data = engine::JpegWriter::encodeFlat(w, h, 255);
        put(rel, std::string(data.begin(), data.end()));
    }
    enginetest::TempWritableFolder folder_;
    std::string res_;
    SpriteFrameCache& frames_ = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, PropertyListValuesBecomeJson) {
    auto v = PropertyList::parse(plist(R"(<dict>
        <key>n</key><integer>-7</integer><key>r</key><real>2.5</real>
        <key>t</key><true/><key>f</key><false/><key>s</key><string>{1,2}</string>
        <key>a</key><array><integer>1</integer><dict/></array>
        <key>e</key><string></string></dict>)"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, json::parse(R"({"n":-7,"r":2.5,"t":true,"f":false,"s":"{1,2}","a":[1,{}],"e":""})"));
    EXPECT_EQ(PropertyList::parsePair("{ 12.5, -3 }"), std::make_pair(12.5f, -3.0f));
    EXPECT_EQ(PropertyList::parseRect("{{1,2},{3,4}}"), (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_FALSE(PropertyList::parsePair("{1,2,3}").has_value());
    EXPECT_FALSE(PropertyList::parseRect("{{1,2},{3,x}}").has_value());
}

TEST_F(SpriteFrameCacheTest, MalformedPropertyListsGiveAClearError) {
    struct Case {
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"<plist><dict><key>a</key>", "not XML"},
        {"<dict/>", "no <plist> element"},
        {plist(""), "empty <plist>"},
        {plist("<dict><key>a</key></dict>"), "key 'a' without a value"},
        {plist("<dict><string>x</string></dict>"), "<string> where a <key> belongs"},
        {plist("<dict><key>a</key><integer>12x</integer></dict>"), "bad <integer> value '12x'"},
        {plist("<dict><key>a</key><color/></dict>"), "unknown element <color>"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(PropertyList::parse(c.text, &why).has_value()) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    engine::Log::clear();
    EXPECT_FALSE(PropertyList::readFile("config/missing.cfg").has_value());
    EXPECT_TRUE(engine::Log::contains("'config/missing.cfg' not found"));
}

TEST_F(SpriteFrameCacheTest, SheetFramesGiveTheirSizesAndShareTheSheetTexture) {
    put("lomj/images/plist/voice.plist", plist(kSheetFormat2));
    putPicture("lomj/images/plist/voice.jpg", 128, 128);
    ASSERT_TRUE(frames_.addSpriteFramesWithFile("lomj/images/plist/voice.plist"));
    EXPECT_TRUE(frames_.isSpriteFramesWithFileLoaded("lomj/images/plist/voice.plist"));

    auto f1 = frames_.getSpriteFrameByName("voice_1.png");
    ASSERT_TRUE(f1);
    EXPECT_EQ(f1->width(), 64);
    EXPECT_EQ(f1->height(), 84);
    EXPECT_TRUE(f1->rotated());
    EXPECT_EQ(f1->rect().x, 2);
    EXPECT_EQ(f1->rect().width, 60);
    EXPECT_EQ(f1->offsetX(), -1);
    ASSERT_TRUE(f1->texture());
    EXPECT_EQ(f1->texture()->pixelsWide(), 128);
    EXPECT_EQ(f1->texture(), frames_.getSpriteFrameByName("voice_2.png")->texture());
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("lomj/images/plist/voice.jpg"), f1->texture());

    engine::Log::clear();
    EXPECT_FALSE(frames_.getSpriteFrameByName("voice_9.png"));
    EXPECT_TRUE(engine::Log::contains("frame 'voice_9.png' not found"));
}

TEST_F(SpriteFrameCacheTest, OlderAndNewerSheetFormatsAndAMissingPicture) {
    put("a.plist", plist(R"(<dict><key>frames</key><dict>
        <key>old.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
          <key>width</key><integer>20</integer><key>height</key><integer>10</integer>
          <key>originalWidth</key><integer>-24</integer><key>originalHeight</key><integer>12</integer></dict>
        </dict></dict>)"));
    put("b.plist", plist(R"(<dict><key>frames</key><dict>
        <key>new.png</key><dict><key>spriteSize</key><string>{33,44}</string>
          <key>spriteOffset</key><string>{1,1}</string><key>spriteSourceSize</key><string>{35,46}</string>
          <key>textureRect</key><string>{{5,6},{33,44}}</string><key>textureRotated</key><false/></dict>
        </dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict>)"));
    engine::Log::clear();
    ASSERT_TRUE(frames_.addSpriteFramesWithFile("a.plist"));
    ASSERT_TRUE(frames_.addSpriteFramesWithFile("b.plist"));
    EXPECT_TRUE(engine::Log::contains("picture 'a.png' of 'a.plist' not found"));
    auto old = frames_.getSpriteFrameByName("old.png");
    EXPECT_EQ(old->width(), 24);
    EXPECT_EQ(old->height(), 12);
    EXPECT_FALSE(old->texture());
    auto fresh = frames_.getSpriteFrameByName("new.png");
    EXPECT_EQ(fresh->width(), 35);
    EXPECT_EQ(fresh->rect().y, 6);
    EXPECT_EQ(fresh->texturePath(), "b.png");

    frames_.removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(frames_.hasSpriteFrame("old.png"));
    EXPECT_TRUE(frames_.hasSpriteFrame("new.png"));
}

TEST_F(SpriteFrameCacheTest, AMalformedSheetAddsNothingAndSaysWhy) {
    struct Case {
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"<plist><dict>", "is malformed: not XML"},
        {plist("<array/>"), "the root is not a dictionary"},
        {plist("<dict><key>metadata</key><dict/></dict>"), "no 'frames' dictionary"},
        {plist(R"(<dict><key>frames</key><dict><key>good.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>
                  <key>bad.png</key><dict><key>frame</key><string>{0,0}</string></dict></dict>
                  <key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict>)"),
         "frame 'bad.png' has no rectangle 'frame'"},
        {plist(R"(<dict><key>frames</key><dict><key>z.png</key><dict><key>x</key><integer>0</integer></dict></dict></dict>)"),
         "frame 'z.png' has no number 'y'"},
        {plist(R"(<dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>9</integer></dict></dict>)"),
         ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = "bad" + std::to_string(i++) + ".plist";
        put(name, c.text);
        engine::Log::clear();
        bool ok = frames_.addSpriteFramesWithFile(name);
        if (*c.why == '\0') {  // an empty sheet of an unknown format has nothing to misread
            EXPECT_TRUE(ok);
            continue;
        }
        EXPECT_FALSE(ok) << name;
        EXPECT_TRUE(engine::Log::contains(c.why)) << c.why;
        EXPECT_FALSE(frames_.isSpriteFramesWithFileLoaded(name));
    }
    EXPECT_EQ(frames_.size(), 0u);
    EXPECT_FALSE(frames_.addSpriteFramesWithFile("nowhere.plist"));
    EXPECT_TRUE(engine::Log::contains("no frames added from 'nowhere.plist'"));
}

TEST_F(SpriteFrameCacheTest, PurgesDropOnlyWhatNothingElseHolds) {
    put("lomj/images/plist/voice.plist", plist(kSheetFormat2));
    putPicture("lomj/images/plist/voice.jpg", 128, 128);
    putPicture("public/mjcard/mjcard-10001.png", 64, 64);
    ASSERT_TRUE(frames_.addSpriteFramesWithFile("lomj/images/plist/voice.plist"));
    auto held = frames_.getSpriteFrameByName("voice_1.png");
    auto& textures = TextureCache::getInstance();
    ASSERT_TRUE(textures.addImage("public/mjcard/mjcard-10001.png"));
    EXPECT_FALSE(textures.addImage("public/mjcard/none.png"));

    auto& anims = engine::AnimationCache::getInstance();
    auto mic = engine::Animation::create({held}, 0.2f, 0);
    anims.addAnimation(mic, "voice");
    anims.addAnimation(engine::Animation::create({}, 0.08f), "dice");

    frames_.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    anims.removeUnusedAnimations();
    EXPECT_TRUE(frames_.hasSpriteFrame("voice_1.png"));
    EXPECT_FALSE(frames_.hasSpriteFrame("voice_2.png"));
    EXPECT_FALSE(frames_.isSpriteFramesWithFileLoaded("lomj/images/plist/voice.plist"));
    // The sheet texture is held through the kept frame; the card is not.
    EXPECT_TRUE(textures.getTextureForKey("lomj/images/plist/voice.jpg"));
    EXPECT_FALSE(textures.getTextureForKey("public/mjcard/mjcard-10001.png"));
    EXPECT_EQ(anims.getAnimation("voice"), mic);
    EXPECT_FALSE(anims.getAnimation("dice"));

    // Loading the sheet again brings the dropped frame back.
    ASSERT_TRUE(frames_.addSpriteFramesWithFile("lomj/images/plist/voice.plist"));
    EXPECT_TRUE(frames_.hasSpriteFrame("voice_2.png"));
    engine::AnimationCache::destroyInstance();
    EXPECT_EQ(anims.size(), 0u);
}

}  // namespace
