/*
 * Exercises the HTTP client that sits below the hall's web requests, using a real server on the
 * loopback address. A test sets an answer for a path, sends a request with a recording callback,
 * and drains the main-thread queue until the callback has run, because that is where answers are
 * delivered. The recorded outcome holds the number of calls, the success flag, the decoded data
 * and the thread, so one look shows both what was delivered and how often.
 */
#include "hall/core/TazuApiClient.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/HttpRequestTestServer.h"
#include "engine/Log.h"
#include "hall/TazuApiTestSupport.h"

namespace {

using hall::TazuApiClient;
using json = nlohmann::json;
using Kind = TazuApiClient::ResponseKind;

struct Outcome {
    int calls = 0;
    bool ok = false;
    std::optional<json> data;
    std::thread::id thread;
};

class TazuApiClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThreadQueue::instance().clear();
        engine::Log::clear();
    }

    // The callback writes through a reference, so the outcome must outlive the request. Adding to
    // the count instead of setting a flag lets a double delivery show up.
    TazuApiClient::Callback record(Outcome& out) {
        return [&out](bool ok, const std::optional<json>& data) {
            ++out.calls;
            out.ok = ok;
            out.data = data;
            out.thread = std::this_thread::get_id();
        };
    }

    // Sends one GET and waits for its answer before returning, which also keeps the local outcome
    // alive while the callback may write to it. A test can pass its own client to use a different
    // timeout.
    Outcome get(const std::string& path, Kind kind = Kind::Json, const TazuApiClient* with = nullptr) {
        Outcome out;
        (with ? *with : client).getDataFromUrl(server.url(path), record(out), kind);
        testsupport::drainUntil([&] { return out.calls > 0; });
        return out;
    }

    testsupport::HttpRequestTestServer server;
    TazuApiClient client;
};

TEST_F(TazuApiClientTest, SuccessIsStatus200To206AndAnswerIsDecoded) {
    struct Case { int status; std::string body; bool ok; std::optional<json> data; };
    // The range ends at 206, so 207 fails even with good JSON in its body. An empty body within
    // the range is a success without data, which differs from a JSON null.
    const Case cases[] = {
        {200, R"({"IsSuccess":true,"Message":"m"})", true, json{{"IsSuccess", true}, {"Message", "m"}}},
        {201, R"([1,2])", true, json{1, 2}},  // bare arrays are answers too
        {206, R"({"a":1})", true, json{{"a", 1}}},
        {204, "", true, std::nullopt},         // empty body: success with no answer
        {200, "", true, std::nullopt},
        {207, R"({"a":1})", false, std::nullopt},
        {304, "", false, std::nullopt},
        {404, R"({"a":1})", false, std::nullopt},
        {500, R"({"IsSuccess":false})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        server.answer("GET", "/s", {c.status, c.body});
        Outcome out = get("/s");
        EXPECT_EQ(out.calls, 1);
        // Delivery must happen on the thread that drains the queue, which here is the test's own.
        EXPECT_EQ(out.thread, std::this_thread::get_id());
        EXPECT_EQ(out.ok, c.ok);
        EXPECT_EQ(out.data, c.data);
    }
}

TEST_F(TazuApiClientTest, ResponseKindDecidesTheData) {
    server.answer("GET", "/nick", {200, "Lucky Cat", "text/plain"});
    Outcome text = get("/nick", Kind::Text);
    EXPECT_TRUE(text.ok);
    EXPECT_EQ(text.data, json("Lucky Cat"));

    // The same text answer succeeds without data when the caller asked for none.
    Outcome none = get("/nick", Kind::None);
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.data.has_value());

    server.answer("GET", "/bad", {500, "oops", "text/plain"});
    Outcome failedText = get("/bad", Kind::Text);
    EXPECT_FALSE(failedText.ok);
    EXPECT_FALSE(failedText.data.has_value());
}

TEST_F(TazuApiClientTest, GarbledJsonIsOneFailureWithALogLineWithoutSecrets) {
    server.answer("GET", "/g", {200, "<html>not json", "text/html"});
    Outcome out = get("/g?Uid=1&Key=SECRET1");
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.data.has_value());
    EXPECT_TRUE(engine::Log::contains("not JSON"));
    // The key was part of the requested address, so a log line that printed the full address would
    // fail here.
    EXPECT_FALSE(engine::Log::contains("SECRET1"));
}

TEST_F(TazuApiClientTest, SendsMethodAndBodyUnchanged) {
    server.answer("POST", "/p", {200, "{}"});
    server.answer("DELETE", "/d", {200, ""});
    Outcome post, emptyPost, del;
    client.postDataFromUrl(server.url("/p"), record(post), "A=1&B=x%26y");
    client.postDataFromUrl(server.url("/p"), record(emptyPost), "");
    client.deleteDataFromUrl(server.url("/d?Uid=1"), record(del));
    testsupport::drainUntil([&] { return post.calls && emptyPost.calls && del.calls; });
    EXPECT_EQ(post.calls, 1);
    EXPECT_EQ(emptyPost.calls, 1);
    EXPECT_EQ(del.calls, 1);
    EXPECT_TRUE(del.ok);
    EXPECT_EQ(post.data, json::object());

    auto hits = server.hits();
    ASSERT_EQ(hits.size(), 3u);
    // The three requests run side by side and may arrive in any order, so they are compared as a
    // multiset, which also keeps repeated entries apart.
    std::multiset<std::string> seen;
    for (const auto& h : hits) seen.insert(h.method + " " + h.path + "?" + h.query + " " + h.body);
    EXPECT_EQ(seen, (std::multiset<std::string>{"POST /p? A=1&B=x%26y", "POST /p? ", "DELETE /d?Uid=1 "}));
}

TEST_F(TazuApiClientTest, TimeoutAndRefusedConnectionFailOnce) {
    TazuApiClient quick(0.2);
    // The server holds the answer back for 3000 ms, far beyond the 0.2 second timeout of the quick
    // client.
    server.answer("GET", "/slow", {200, "{}", "application/json", 3000});
    Outcome timedOut = get("/slow", Kind::Json, &quick);
    EXPECT_EQ(timedOut.calls, 1);
    EXPECT_FALSE(timedOut.ok);
    EXPECT_FALSE(timedOut.data.has_value());

    Outcome refused;
    // Nothing listens on this port, so the connection itself is refused and no HTTP status exists.
    client.getDataFromUrl("http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) + "/x",
                          record(refused));
    testsupport::drainUntil([&] { return refused.calls > 0; });
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.ok);
}

TEST_F(TazuApiClientTest, AHandlerThatThrowsOnAnOddAnswerIsLoggedNotFatal) {
    server.answer("GET", "/odd", {200, R"({"Count":"many"})"});
    int calls = 0;
    // The count goes up before the throw, so the wait can end although the handler does not
    // finish.
    client.getDataFromUrl(server.url("/odd?Key=SECRET2"), [&](bool, const std::optional<json>& data) {
        ++calls;
        (void)data->at("Count").get<int>();  // throws: the field is text
    });
    testsupport::drainUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::Log::contains("web answer handler failed"));
    EXPECT_FALSE(engine::Log::contains("SECRET2"));
    // The queue has to go on working after a handler has thrown.
    EXPECT_EQ(get("/odd").calls, 1);  // later answers still arrive
}

}  // namespace
