/*
 * These tests pin how an event source stores and calls its handlers. A handler is keyed by event
 * id and owner, so registering the pair again replaces it, and an owner can drop all its handlers
 * at once. Handlers run in the order they were registered, and one that throws must not stop the
 * others.
 */
#include "native/ScriptEventSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using native::EventArgs;
using native::ScriptEventSource;

TEST(ScriptEventSource, SameOwnerAndIdReplacesAndUnregisterDropsOnlyThatOwner) {
    ScriptEventSource src;
    std::vector<std::string> calls;
    // Only the addresses of these variables matter, as owner keys; their values are not used.
    int a = 0, b = 0;
    src.RegisterScriptHandler(1, [&](const EventArgs&) { calls.push_back("a1"); }, &a);
    src.RegisterScriptHandler(1, [&](const EventArgs&) { calls.push_back("a1-again"); }, &a);
    src.RegisterScriptHandler(1, [&](const EventArgs&) { calls.push_back("b1"); }, &b);
    src.RegisterScriptHandler(2, [&](const EventArgs&) { calls.push_back("a2"); }, &a);
    src.fireEvent(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1-again", "b1"}));

    calls.clear();
    src.UnregisterScriptHandler(&a);
    src.fireEvent(1);
    src.fireEvent(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1"}));
}

TEST(ScriptEventSource, HandlerOfAGoneOwnerNeverRuns) {
    ScriptEventSource src;
    int calls = 0;
    auto owner = std::make_shared<int>(1);
    // The source must not keep a shared owner alive, or the reset below would have no effect.
    src.RegisterScriptHandler(3, [&](const EventArgs&) { ++calls; }, owner);
    src.fireEvent(3);
    owner.reset();
    src.fireEvent(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(src.hasScriptHandler(3));
}

TEST(ScriptEventSource, HandlerDroppedDuringDispatchIsSkippedAndExceptionsAreContained) {
    ScriptEventSource src;
    int first = 0, second = 0, third = 0;
    src.RegisterScriptHandler(4, [&](const EventArgs&) {
        ++first;
        // The second handler is removed while the event is already being dispatched, so a plain
        // copy of the handler list would still call it.
        src.UnregisterScriptHandler(&second);
        throw std::runtime_error("boom");
    }, &first);
    src.RegisterScriptHandler(4, [&](const EventArgs&) { ++second; }, &second);
    src.RegisterScriptHandler(4, [&](const EventArgs& a) { third += static_cast<int>(native::argAt(a, 0).asInt()); }, &third);
    src.fireEvent(4, {5});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 5);
}

}  // namespace
