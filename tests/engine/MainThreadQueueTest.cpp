#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, RunsTasksInOrderAndDefersTasksPostedWhileDraining) {
    auto& q = engine::MainThreadQueue::instance();
    q.clear();
    std::vector<int> seen;
    q.post([&] { seen.push_back(1); q.post([&] { seen.push_back(3); }); });
    q.post([&] { seen.push_back(2); });
    q.drain();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    q.drain();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AcceptsPostsFromOtherThreads) {
    auto& q = engine::MainThreadQueue::instance();
    q.clear();
    int count = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] { for (int j = 0; j < 100; ++j) q.post([&] { ++count; }); });
    for (auto& w : workers) w.join();
    q.drain();
    EXPECT_EQ(count, 400);
}

}  // namespace
