/*
 * Logs a player in before each test and records what the plaza session reports. Tests call
 * listenPlaza() before sending a request, then settle(), and then read the events, the changed
 * fields or the order of arrival.
 */
#pragma once
// A native core with the player logged in (account "tester" by default).
#include "native/Myself.h"
#include "native/NativeDefine.h"
#include "native/PlazaController.h"
#include "native/PlazaSession.h"

#include "NativeFixture.h"

namespace nativetest {

class LoggedInTest : public NativeTest {
protected:
    void SetUp() override {
        NativeTest::SetUp();
        loginAs("tester", "tazu123");
    }
    // The assertion only leaves this function. When it fails during SetUp the test body is
    // skipped, but a test that calls loginAs() itself carries on.
    void loginAs(const std::string& name, const std::string& password) {
        auto* pc = native::thePlazaController;
        pc->setLoginType(native::GlobalDef::LOGIN_T_USER_NAME);
        pc->setUserName(name);
        pc->setUserPwd(pc->getUserPassword(password));
        pc->connectPlaza();
        settle();
        ASSERT_NE(native::theMyself->GetId(), 0) << "login as " << name;
    }
    // Records the plaza session's events with, for user updates, the
    // fields each one changed.
    void listenPlaza(std::initializer_list<int> ids) {
        events.listen(*native::thePlazaSession, ids);
        native::thePlazaSession->RegisterScriptHandler(
            native::PlazaSession::EventType::EVENT_USER_UPDATE,
            [this](const native::EventArgs&) {
                // The changed fields are collected while the handler runs, one set per update, so
                // updates.back() is the newest.
                std::set<int> f;
                for (int i = 0; i < native::UpdateDefine::USER_FIELD_COUNT; ++i)
                    if (native::theMyself->IsFieldUpdate(i)) f.insert(i);
                updates.push_back(f);
                order.push_back(native::PlazaSession::EventType::EVENT_USER_UPDATE);
            },
            &updates);
        for (int id : ids)
            native::thePlazaSession->RegisterScriptHandler(id, [this, id](const native::EventArgs& a) {
                order.push_back(id);
                events.seen.emplace_back(id, a);
            }, &events);
    }
    // Gives -999 when the event was never recorded, so a missing reply cannot pass for a real
    // code.
    int lastCode(int id) const {
        const auto* a = events.last(id);
        return a ? static_cast<int>(native::argAt(*a, 0).asInt(-999)) : -999;
    }
    EventRecorder events;
    std::vector<std::set<int>> updates;
    std::vector<int> order;
};

}  // namespace nativetest
