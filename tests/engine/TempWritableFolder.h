#pragma once
// A fresh, private writable folder for one test: file utilities and the
// settings store are reset onto it, and it is removed afterwards.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace enginetest {

class TempWritableFolder {
public:
    TempWritableFolder() {
        char pattern[] = "/tmp/tazu-engine-test-XXXXXX";
        root_ = ::mkdtemp(pattern);
        engine::FileUtils::reset();
        engine::FileUtils::instance().setWritablePath(root_ + "/writable");
        engine::UserDefault::reset();
        engine::Log::clear();
    }
    ~TempWritableFolder() {
        engine::UserDefault::reset();
        engine::FileUtils::reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempWritableFolder(const TempWritableFolder&) = delete;
    TempWritableFolder& operator=(const TempWritableFolder&) = delete;

    // The temp root (outside the writable folder), for resource trees.
    const std::string& root() const { return root_; }
    std::string writable() const { return engine::FileUtils::instance().getWritablePath(); }

private:
    std::string root_;
};

}  // namespace enginetest
