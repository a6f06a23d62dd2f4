#include "engine/Screenshot.h"

#include "engine/JpegWriter.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"
#include "TempWritableFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Screenshot;

// Walks a JPEG's marker segments; returns the frame size when the file is
// well formed: SOI first, a baseline frame, a scan, entropy data whose 0xFF
// bytes are all stuffed, EOI last.
std::optional<std::pair<int, int>> jpegSize(const std::vector<std::uint8_t>& d) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    if (d[d.size() - 2] != 0xFF || d.back() != 0xD9) return std::nullopt;
    std::size_t i = 2;
    std::optional<std::pair<int, int>> size;
    while (i + 4 <= d.size()) {
        if (d[i] != 0xFF) return std::nullopt;
        int marker = d[i + 1];
        int len = (d[i + 2] << 8) | d[i + 3];
        if (marker == 0xC0) size = std::make_pair((d[i + 7] << 8) | d[i + 8], (d[i + 5] << 8) | d[i + 6]);
        i += 2 + static_cast<std::size_t>(len);
        if (marker == 0xDA) {
            for (; i + 2 < d.size(); ++i)
                if (d[i] == 0xFF && d[i + 1] != 0x00) return std::nullopt;
            return i + 2 == d.size() ? size : std::nullopt;
        }
    }
    return std::nullopt;
}

TEST(JpegWriter, WritesWellFormedPicturesOfTheAskedSize) {
    struct Case {
        int w, h;
        std::uint8_t grey;
    };
    const Case cases[] = {{1, 1, 255}, {682, 384, 255}, {9, 17, 0}, {16, 8, 128}, {3000, 2, 200}};
    for (const auto& c : cases) {
        auto size = jpegSize(engine::JpegWriter::encodeFlat(c.w, c.h, c.grey));
        ASSERT_TRUE(size.has_value()) << c.w << "x" << c.h;
        EXPECT_EQ(*size, std::make_pair(c.w, c.h));
    }
    EXPECT_TRUE(engine::JpegWriter::encodeFlat(0, 5, 1).empty());
    EXPECT_TRUE(engine::JpegWriter::encodeFlat(70000, 5, 1).empty());
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screenshot::reset();
        engine::MainThreadQueue::instance().clear();
    }
    enginetest::TempWritableFolder folder_;
};

TEST_F(ScreenshotTest, SavesAPictureInTheWritableFolderAndAnswersLaterOnTheMainThread) {
    int answers = 0;
    std::string answeredPath;
    Screenshot::instance().capture("GameResultLayer", 682, 384, "lomj_game_result.jpg",
                                   [&](bool ok, const std::string& path) {
                                       ++answers;
                                       EXPECT_TRUE(ok);
                                       answeredPath = path;
                                   });
    EXPECT_EQ(answers, 0);  // never inside the call
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answeredPath, folder_.writable() + "lomj_game_result.jpg");

    auto data = engine::FileUtils::instance().getDataFromFile(answeredPath);
    EXPECT_EQ(jpegSize(data), std::make_pair(682, 384));
    ASSERT_EQ(Screenshot::instance().requests().size(), 1u);
    const auto& req = Screenshot::instance().requests()[0];
    EXPECT_EQ(req.what, "GameResultLayer");
    EXPECT_EQ(req.fileName, "lomj_game_result.jpg");
    EXPECT_TRUE(req.ok);

    auto node = engine::Node::create();
    node->setName("BoxResultLayer");
    node->setContentSize({1364, 768});
    Screenshot::instance().captureNode(*node, 0.5f, "lomj_box_result.jpg", nullptr);
    EXPECT_EQ(Screenshot::instance().requests().back().what, "BoxResultLayer");
    auto box = engine::FileUtils::instance().getDataFromFile(folder_.writable() + "lomj_box_result.jpg");
    EXPECT_EQ(jpegSize(box), std::make_pair(682, 384));
}

TEST_F(ScreenshotTest, RefusesNamesOutsideTheWritableFolderAndBadSizes) {
    const std::string names[] = {"../escape.jpg", "/tmp/elsewhere.jpg", "", folder_.writable() + "../x.jpg"};
    int failures = 0;
    for (const auto& name : names)
        Screenshot::instance().capture("screen", 10, 10, name, [&](bool ok, const std::string& path) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(path, "");
            ++failures;
        });
    Screenshot::instance().capture("screen", 0, 10, "zero.jpg", [&](bool ok, const std::string&) {
        EXPECT_FALSE(ok);
        ++failures;
    });
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(failures, 5);
    EXPECT_TRUE(engine::Log::contains("refusing file name '../escape.jpg'"));
    EXPECT_TRUE(engine::Log::contains("bad size 0x10"));
    EXPECT_FALSE(engine::FileUtils::instance().isFileExist(folder_.writable() + "zero.jpg"));
    EXPECT_FALSE(engine::FileUtils::instance().isFileExist(folder_.root() + "/x.jpg"));
}

}  // namespace
