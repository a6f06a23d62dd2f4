/*
 * Runs the file layer against real files in a temporary folder: lookup through search paths, the
 * check on relative paths, whole-file writes with their permission bits, recovery from an
 * interrupted write, and folder handling. Tests lay out resources with plain standard library
 * calls, so lookups do not depend on the writing code under test. The file object is a shared
 * instance, so search paths and the writable folder are state that lasts until it is reset.
 */
#include "engine/FileUtils.h"

#include "TempWritableFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::FileUtils;
namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
    // Creates the missing parent folders first, since ofstream does not. The temporary stream is
    // closed at the end of the statement, so the text is on disk when this returns.
    void put(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
    // Keeps only the nine permission bits and drops the file type. A path that can't be read gives
    // 0, which matches none of the modes expected here.
    static unsigned modeOf(const std::string& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return 0;
        return st.st_mode & 0777;
    }
    // Declared before files_, so the folder is set up before the instance is fetched.
    enginetest::TempWritableFolder folder_;
    FileUtils& files_ = FileUtils::instance();
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderWithFrontInsertionAndTheRootLast) {
    std::string res = folder_.root() + "/res/";
    put(res + "config/config.ini", "packaged");
    put(res + "lomj-script/res/config/config.ini", "script copy");
    put(folder_.root() + "/patch/config/config.ini", "patched");
    put(res + "only/root.txt", "root");
    files_.setResourceRoot(res);

    EXPECT_EQ(files_.getStringFromFile("config/config.ini"), "packaged");
    // A relative search path counts from the resource root, so this one finds the copy under
    // res/lomj-script/res/.
    files_.addSearchPath("lomj-script/res");
    EXPECT_EQ(files_.getStringFromFile("config/config.ini"), "script copy");
    files_.addSearchPath(folder_.root() + "/patch/", true);
    EXPECT_EQ(files_.getStringFromFile("config/config.ini"), "patched");
    EXPECT_EQ(files_.fullPathForFilename("config/config.ini"),
              folder_.root() + "/patch/config/config.ini");
    // A path already present is not added twice, not even at the front.
    files_.addSearchPath("lomj-script/res/", true);
    // The trailing slash does not make it a new path, and patch keeps its place at the front. The
    // resource root is not counted, though it is still searched last, as the next lookup shows.
    EXPECT_EQ(files_.searchPaths().size(), 2u);
    EXPECT_EQ(files_.getStringFromFile("config/config.ini"), "patched");

    EXPECT_EQ(files_.getStringFromFile("only/root.txt"), "root");
    EXPECT_TRUE(files_.isDirectoryExist("config"));
    EXPECT_FALSE(files_.isFileExist("config"));
    EXPECT_FALSE(files_.isFileExist("missing.png"));
    EXPECT_EQ(files_.fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files_.getStringFromFile("missing.png"), "");
}

TEST_F(FileUtilsTest, SafeRelativePaths) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Dots are harmless inside a name, as in a..b or a name of three dots, but a part that is
    // exactly two dots is refused, even in "a/..", which would not leave the folder.
    const Case cases[] = {
        {"share/share_img.png", true},
        {"a", true},
        {"GameReplay/301/k.lvx", true},
        {"./a/b", true},
        {"a..b/c", true},
        {"...", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"a\\..\\x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtils::isSafeRelativePath(c.path), c.safe) << c.path;
    // The explicit length of 7 carries the zero byte and what follows it into the check. As a
    // plain C string this would end after "a", which is accepted above.
    EXPECT_FALSE(FileUtils::isSafeRelativePath(std::string_view("a\0/../b", 7)));
}

TEST_F(FileUtilsTest, WritesReplaceWholeAndAreOwnerOnlyInsideTheWritableFolder) {
    std::string dir = folder_.writable() + "users/1001/";
    ASSERT_TRUE(files_.createDirectory(dir));
    EXPECT_EQ(modeOf(dir), 0700u);
    // The parent was created by the same call and must be closed to others as well.
    EXPECT_EQ(modeOf(folder_.writable() + "users"), 0700u);

    std::string file = dir + "config.ini";
    ASSERT_TRUE(files_.writeStringToFile("a long first content", file));
    // The second text is shorter than the first, so leftovers of the old content would show. The
    // zero byte in the middle proves that data is not cut off as a C string would be.
    ASSERT_TRUE(files_.writeDataToFile({'o', 'k', 0, 'z'}, file));
    EXPECT_EQ(files_.getDataFromFile(file), (std::vector<std::uint8_t>{'o', 'k', 0, 'z'}));
    EXPECT_EQ(modeOf(file), 0600u);

    std::string outside = folder_.root() + "/public.txt";
    ASSERT_TRUE(files_.writeStringToFile("x", outside));
    EXPECT_EQ(modeOf(outside), 0644u);
}

TEST_F(FileUtilsTest, ACrashBetweenWriteAndRenameKeepsTheOldContentAfterAReload) {
    std::string file = folder_.writable() + "orderJson.ini";
    ASSERT_TRUE(files_.writeStringToFile("old", file));
    files_.simulateCrashBeforeRename(true);
    // The failed rename must be reported to the caller, not just logged.
    EXPECT_FALSE(files_.writeStringToFile("new", file));
    EXPECT_TRUE(engine::Log::contains("simulated crash"));

    // Restart: a fresh instance on the same folder sees the old content and
    // does not list the unfinished temp file.
    std::string writable = folder_.writable();
    // The reference files_ is used again below, so this relies on reset clearing the shared object
    // in place. The writable path has to be set again afterwards.
    FileUtils::reset();
    files_.setWritablePath(writable);
    EXPECT_EQ(files_.getStringFromFile(file), "old");
    EXPECT_EQ(files_.listFiles(writable), (std::vector<std::string>{"orderJson.ini"}));
    ASSERT_TRUE(files_.writeStringToFile("new", file));
    EXPECT_EQ(files_.getStringFromFile(file), "new");
}

TEST_F(FileUtilsTest, RefusesWritesThatAreNotFullFilePaths) {
    EXPECT_FALSE(files_.writeStringToFile("x", "relative.txt"));
    // The writable path ends in a slash, so it names a folder and no file. The next case shows
    // that writing does not create missing parent folders.
    EXPECT_FALSE(files_.writeStringToFile("x", folder_.writable()));
    EXPECT_FALSE(files_.writeStringToFile("x", folder_.writable() + "no/such/folder/f"));
    EXPECT_FALSE(files_.removeDirectory("/"));
    EXPECT_FALSE(files_.removeDirectory("relative"));
    EXPECT_TRUE(engine::Log::contains("refusing to write to 'relative.txt'"));
}

TEST_F(FileUtilsTest, FoldersAreListedSortedAndRemoved) {
    std::string w = folder_.writable();
    ASSERT_TRUE(files_.createDirectory(w + "b/deep"));
    ASSERT_TRUE(files_.writeStringToFile("1", w + "c.txt"));
    ASSERT_TRUE(files_.writeStringToFile("2", w + "a.txt"));
    // Folders carry a trailing slash and are sorted among the files, and b/deep is absent because
    // the listing goes down one level only.
    EXPECT_EQ(files_.listFiles(w), (std::vector<std::string>{"a.txt", "b/", "c.txt"}));

    EXPECT_TRUE(files_.renameFile(w + "a.txt", w + "b/a.txt"));
    EXPECT_TRUE(files_.removeFile(w + "c.txt"));
    EXPECT_FALSE(files_.removeFile(w + "c.txt"));
    EXPECT_FALSE(files_.removeFile(w + "b"));
    // By now b holds both a.txt and the folder deep, so removal has to work on a folder that is
    // not empty.
    EXPECT_TRUE(files_.removeDirectory(w + "b"));
    EXPECT_TRUE(files_.listFiles(w).empty());
    EXPECT_TRUE(files_.listFiles(w + "gone").empty());
}

}  // namespace
