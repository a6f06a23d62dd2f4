/*
 * Sends real HTTP requests to a loopback server and checks what reaches the completion callback,
 * how often and on which thread. The network work happens away from the test thread; answers wait
 * in the main-thread queue until the test drains it or steps the director, so the test thread
 * plays the main thread. Helpers wait by polling up to a deadline, and a lost answer ends as a
 * failed expectation instead of a hang. A separate test checks the masking of secrets in
 * addresses.
 */
#include "engine/HttpRequest.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/HttpRequestTestServer.h"

namespace {

using engine::HttpRequest;
using engine::MainThreadQueue;
using Method = HttpRequest::Method;

// A copy of what the callback saw. Status and ready state start at -1, so a callback that never
// ran differs from a failed request, which reports status 0.
struct Delivery {
    int calls = 0;
    std::thread::id thread;
    int status = -1;
    std::string body;
    bool timedOut = false;
    std::string error;
    int readyState = -1;
};

// Drains the main-thread queue until the request is done, then a little
// longer so a second delivery would be seen.
void drainUntilDone(const std::shared_ptr<HttpRequest>& req) {
    // Eight seconds is longer than the default request timeout of five, so a timeout can still be
    // delivered. If the deadline passes, this simply returns and the caller's checks fail.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (req->readyState() != HttpRequest::kDone && std::chrono::steady_clock::now() < deadline) {
        MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        MainThreadQueue::instance().drain();
    }
}

std::shared_ptr<HttpRequest> start(Method method, const std::string& url, Delivery& d,
                                   std::string body = {}, double timeout = 5.0) {
    auto req = HttpRequest::create();
    req->open(method, url);
    req->setTimeout(timeout);
    // The callback keeps a reference to d, so d must live until the delivery is over. It reads the
    // request through its argument rather than capturing req, which would make the request own
    // itself.
    req->setOnComplete([&d](HttpRequest& r) {
        ++d.calls;
        d.thread = std::this_thread::get_id();
        d.status = r.status();
        d.body = r.body();
        d.timedOut = r.timedOut();
        d.error = r.error();
        d.readyState = r.readyState();
    });
    req->send(std::move(body));
    return req;
}

// Blocks until the answer has been delivered, so consecutive calls reach the server in the order
// they are written.
Delivery run(Method method, const std::string& url, std::string body = {}, double timeout = 5.0) {
    Delivery d;
    auto req = start(method, url, d, std::move(body), timeout);
    drainUntilDone(req);
    return d;
}

// A loopback port with nothing listening on it.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, and getsockname then tells which one. The socket
    // never listens and is closed before returning, so a connection to that port is refused.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue and the log are shared by the whole process. Without clearing, a late delivery
        // from an earlier test could run here, or an old log line could satisfy a check.
        MainThreadQueue::instance().clear();
        engine::Log::clear();
    }
    testsupport::HttpRequestTestServer server;
};

TEST_F(HttpRequestTest, DeliversEveryStatusAndBodyOnceOnTheMainThread) {
    struct Case { int status; std::string body; };
    // The three statuses with an empty body, 204, 205 and 304, carry none in HTTP. For 404 and 500
    // the error text must stay empty as well: a server's refusal is an answer, not a transport
    // failure.
    const Case cases[] = {{200, "{\"a\":1}"}, {201, "created"}, {202, "x"}, {203, "y"},
                          {204, ""},          {205, ""},        {206, "part"}, {404, "missing"},
                          {500, "oops"},      {304, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/status/" + std::to_string(c.status);
        server.answer("GET", path, {c.status, c.body});
        Delivery d = run(Method::Get, server.url(path));
        EXPECT_EQ(d.calls, 1);
        EXPECT_EQ(d.thread, std::this_thread::get_id());
        EXPECT_EQ(d.status, c.status);
        EXPECT_EQ(d.body, c.body);
        EXPECT_EQ(d.readyState, HttpRequest::kDone);
        EXPECT_TRUE(d.error.empty());
    }
}

TEST_F(HttpRequestTest, AnswerWaitsForTheMainThreadQueue) {
    server.answer("GET", "/ok", {200, "fine"});
    Delivery d;
    auto req = start(Method::Get, server.url("/ok"), d);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Watches the queue without draining it, so the answer is known to be waiting when the checks
    // below find that no callback ran.
    while (MainThreadQueue::instance().pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(d.calls, 0);  // the worker has answered, but nothing ran yet
    EXPECT_NE(req->readyState(), HttpRequest::kDone);
    drainUntilDone(req);
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.body, "fine");
}

TEST_F(HttpRequestTest, SendsMethodQueryAndBodyUnchanged) {
    server.answer("POST", "/form", {200, "p"});
    server.answer("DELETE", "/mails", {200, "d"});
    server.answer("GET", "/q", {200, "g"});

    // The server looks up replies by path alone, so the query does not hinder the match. It
    // records query and body undecoded, which is how %2B and %20 can be seen to arrive unchanged.
    EXPECT_EQ(run(Method::Post, server.url("/form?x=1"), "Uid=5&Key=a%2Bb").body, "p");
    EXPECT_EQ(run(Method::Post, server.url("/form"), "").calls, 1);
    // The text passed as a body must be dropped for DELETE and, below, for GET; the recorded hits
    // have to show it empty.
    EXPECT_EQ(run(Method::Delete, server.url("/mails?Uid=5&AppId=2"), "ignored").body, "d");
    EXPECT_EQ(run(Method::Get, server.url("/q?b=2&a=%20"), "ignored").body, "g");

    auto hits = server.hits();
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].method, "POST");
    EXPECT_EQ(hits[0].query, "x=1");
    EXPECT_EQ(hits[0].body, "Uid=5&Key=a%2Bb");
    EXPECT_EQ(hits[1].method, "POST");
    EXPECT_EQ(hits[1].body, "");
    EXPECT_EQ(hits[2].method, "DELETE");
    EXPECT_EQ(hits[2].query, "Uid=5&AppId=2");
    EXPECT_EQ(hits[2].body, "");
    EXPECT_EQ(hits[3].method, "GET");
    EXPECT_EQ(hits[3].query, "b=2&a=%20");
    EXPECT_EQ(hits[3].body, "");
}

TEST_F(HttpRequestTest, TransportFailuresDeliverOnceWithNoStatus) {
    server.answer("GET", "/slow", {200, "late", "text/plain", 3000});
    struct Case { const char* name; std::string url; double timeout; bool timedOut; };
    // The slow reply is held for 3000 ms against a timeout of 0.2 s, so only the first case may
    // report a timeout. The other two fail because nothing listens on the port and because the
    // address is not HTTP.
    const Case cases[] = {
        {"timeout", server.url("/slow?Key=SECRETKEY"), 0.2, true},
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x?Key=SECRETKEY", 2.0, false},
        {"not http", "file:///etc/passwd", 2.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Delivery d = run(Method::Get, c.url, {}, c.timeout);
        EXPECT_EQ(d.calls, 1);
        EXPECT_EQ(d.thread, std::this_thread::get_id());
        EXPECT_EQ(d.status, 0);
        EXPECT_TRUE(d.body.empty());
        EXPECT_EQ(d.timedOut, c.timedOut);
        EXPECT_FALSE(d.error.empty());
        EXPECT_EQ(d.readyState, HttpRequest::kDone);
    }
    EXPECT_TRUE(engine::Log::contains("failed"));
    // The key is part of two failing addresses, so the failure must be logged without it. The
    // check before this one makes sure there was something logged at all.
    EXPECT_FALSE(engine::Log::contains("SECRETKEY"));
}

TEST_F(HttpRequestTest, OwnerGoneDeliversToNobody) {
    server.answer("GET", "/ok", {200, "fine"});
    auto owner = std::make_shared<int>(1);
    Delivery d;
    auto req = HttpRequest::create();
    req->open(Method::Get, server.url("/ok"));
    req->setOwner(owner);
    req->setOnComplete([&d](HttpRequest&) { ++d.calls; });
    req->send();
    // Nothing has been drained yet, so the owner is gone before delivery even if the server has
    // already answered. The request must hold it weakly for this to count.
    owner.reset();
    drainUntilDone(req);
    // The request still reaches its done state, which is what lets the drain loop finish although
    // nobody is called.
    EXPECT_EQ(req->readyState(), HttpRequest::kDone);
    EXPECT_EQ(d.calls, 0);

    // A live owner still hears its answer.
    auto alive = std::make_shared<int>(2);
    Delivery d2;
    auto req2 = HttpRequest::create();
    req2->open(Method::Get, server.url("/ok"));
    req2->setOwner(alive);
    req2->setOnComplete([&d2](HttpRequest&) { ++d2.calls; });
    req2->send();
    drainUntilDone(req2);
    EXPECT_EQ(d2.calls, 1);
}

TEST_F(HttpRequestTest, RequestLivesUntilDeliveredAndSendsOnce) {
    server.answer("GET", "/ok", {200, "fine"});
    int calls = 0;
    std::string body;
    {
        auto req = HttpRequest::create();
        req->open(Method::Get, server.url("/ok"));
        req->setOnComplete([&](HttpRequest& r) { ++calls; body = r.body(); });
        req->send();
        req->send();  // refused
    }  // the caller lets go at once
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        MainThreadQueue::instance().drain();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "fine");
    // One hit proves that the second send never reached the server; the count of callbacks alone
    // would not.
    EXPECT_EQ(server.hits().size(), 1u);
}

TEST_F(HttpRequestTest, UnopenedRequestFailsOnce) {
    Delivery d;
    auto req = HttpRequest::create();
    req->setOnComplete([&d](HttpRequest& r) { ++d.calls; d.status = r.status(); d.error = r.error(); });
    req->send();
    // Even a failure known at once must not call back from inside send. It goes through the queue
    // like any other answer.
    EXPECT_EQ(d.calls, 0);
    drainUntilDone(req);
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.status, 0);
    EXPECT_FALSE(d.error.empty());
}

TEST_F(HttpRequestTest, DirectorStepDeliversTheAnswer) {
    engine::Director::reset();
    server.answer("GET", "/ok", {200, "fine"});
    Delivery d;
    auto req = start(Method::Get, server.url("/ok"), d);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (d.calls == 0 && std::chrono::steady_clock::now() < deadline) {
        // The queue is not drained by hand here, so the answer can only arrive because a step of
        // the director does it.
        engine::Director::getInstance()->step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.body, "fine");
    EXPECT_EQ(d.thread, std::this_thread::get_id());
    engine::Director::reset();
}

// Needs no server, since the masking is a static function from text to text.
TEST(HttpRequestRedact, MasksSecretsInLoggedAddresses) {
    struct Case { const char* in; const char* out; };
    // Names match in any case, and a value ends at the next & or #, so the fragment survives. An
    // empty value is masked too, a bare flag stays as it is, and of a login before the host only
    // the password is hidden.
    const Case cases[] = {
        {"http://h/v2/x?Uid=5&Key=abc&AppId=2", "http://h/v2/x?Uid=5&Key=***&AppId=2"},
        {"http://h/v2/x?uid=5&key=abc", "http://h/v2/x?uid=5&key=***"},
        {"http://h/a?SessionKey=s&TokenKey=t&SignKey=m&Password=p&Channel=release",
         "http://h/a?SessionKey=***&TokenKey=***&SignKey=***&Password=***&Channel=release"},
        {"http://h/a?Key=abc#frag", "http://h/a?Key=***#frag"},
        {"http://user:pw@h:81/a?x=1", "http://user:***@h:81/a?x=1"},
        {"http://h/plain/path", "http://h/plain/path"},
        {"http://h/a?flag&Key=", "http://h/a?flag&Key=***"},
        {"http://a/?token=t&x=2&SessionKey=s#frag", "http://a/?token=***&x=2&SessionKey=***#frag"},
        {"http://a/?session=s&passwd=p&mysign=m&ticket=t&Uid=1",
         "http://a/?session=***&passwd=***&mysign=***&ticket=***&Uid=1"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpRequest::redactUrl(c.in), c.out) << c.in;
}

}  // namespace
