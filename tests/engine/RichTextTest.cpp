#include "engine/RichText.h"

#include "engine/JpegWriter.h"
#include "engine/TextMetrics.h"
#include "TempWritableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::RichElement;
using engine::RichText;
using engine::Size;

TEST(RichText, ItsWidthFollowsTheTextWidthRule) {
    auto rt = RichText::create();
    rt->pushBackElement(RichElement::createText(1, engine::Color3B::white(), 255, " 恭喜玩家 abc ", "", 24));
    // Four full-width characters at 24 and six half-width ones at 12.
    EXPECT_EQ(rt->getContentSize(), Size(4 * 24 + 6 * 12, 24));
    EXPECT_EQ(rt->getContentSize().width, engine::TextMetrics::lineWidth(" 恭喜玩家 abc ", 24));
    rt->pushBackElement(RichElement::createText(2, {255, 0, 0}, 255, "x", "", 40));
    EXPECT_EQ(rt->getContentSize(), Size(168 + 20, 40));
    rt->removeElement(0);
    EXPECT_EQ(rt->getContentSize(), Size(20, 40));
    EXPECT_EQ(rt->getDisplayText(), "x");
}

TEST(RichText, PicturesLineBreaksAndWrapping) {
    enginetest::TempWritableFolder folder;
    std::string res = folder.root() + "/res/";
    std::filesystem::create_directories(res + "images");
    auto jpeg = engine::JpegWriter::encodeFlat(30, 50, 0);
    std::ofstream(res + "images/icon.jpg", std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()),
                                                                   static_cast<std::streamsize>(jpeg.size()));
    engine::FileUtils::instance().setResourceRoot(res);

    auto rt = RichText::create();
    rt->pushBackElement(RichElement::createText(1, engine::Color3B::white(), 255, "ab", "", 20));
    rt->pushBackElement(RichElement::createImage(2, engine::Color3B::white(), 255, "images/icon.jpg"));
    rt->pushBackElement(RichElement::createImage(3, engine::Color3B::white(), 255, "images/missing.png"));
    EXPECT_EQ(rt->getContentSize(), Size(20 + 30, 50));
    rt->pushBackElement(RichElement::createNewLine(4));
    rt->pushBackElement(RichElement::createText(5, engine::Color3B::white(), 255, "abcd\nz", "", 20));
    EXPECT_EQ(rt->getLineCount(), 3u);
    EXPECT_EQ(rt->getContentSize(), Size(50, 50 + 20 + 20));

    // With a width of its own the elements wrap at it.
    rt->ignoreContentAdaptWithSize(false);
    rt->setContentSize({35, 0});
    rt->formatText();
    // "ab" (20) | picture (30) | "abc" (30) | "d" | "z"
    EXPECT_EQ(rt->getLineCount(), 5u);
    EXPECT_EQ(rt->getContentSize(), Size(35, 20 + 50 + 20 + 20 + 20));
}

}  // namespace
