#include "native/PlazaSession.h"

#include "native/LocalWorld.h"
#include "native/NativeControl.h"
#include "native/NativeGlobals.h"

namespace native {

namespace {

void note(const std::string& op, std::vector<std::string> args = {}) {
    if (theNativeControl) theNativeControl->record("PlazaSession::" + op, std::move(args));
}

std::string num(std::int64_t v) { return std::to_string(v); }
const std::string kSecret = NativeControl::kRedacted;

}  // namespace

void PlazaSession::SendGetUserBankWealth(std::int64_t userId) {
    note("SendGetUserBankWealth", {num(userId)});
    if (theLocalWorld) theLocalWorld->getBankWealth();
}

void PlazaSession::SendQuestShareWechat(std::int64_t questId) { note("SendQuestShareWechat", {num(questId)}); }

void PlazaSession::SendModifyPassword(const std::string& oldPassword, const std::string& newPassword) {
    note("SendModifyPassword", {kSecret, kSecret});
    if (theLocalWorld) theLocalWorld->modifyPassword(oldPassword, newPassword);
}

void PlazaSession::SendModifyNickname(const std::string& nickname) {
    note("SendModifyNickname", {nickname});
    if (theLocalWorld) theLocalWorld->modifyNickname(nickname);
}

void PlazaSession::SendModifyProfile(const PropertyData& data) {
    std::vector<std::string> args;
    for (const auto& [attr, value] : data.values()) args.push_back(num(attr) + "=" + num(value));
    note("SendModifyProfile", args);
    if (theLocalWorld) theLocalWorld->modifyProfile(data.values());
}

void PlazaSession::SendBuyMallItem(int mallId, int count, int currency) {
    note("SendBuyMallItem", {num(mallId), num(count), num(currency)});
    if (theLocalWorld) theLocalWorld->buyMallItem(mallId, count, currency);
}

void PlazaSession::SendBuyItemPacket(int itemId, int count, bool useDiamond) {
    note("SendBuyItemPacket", {num(itemId), num(count), useDiamond ? "true" : "false"});
    if (theLocalWorld) theLocalWorld->buyItem(itemId, count);
}

void PlazaSession::SendCheckBankPassInit(std::int64_t userId) {
    note("SendCheckBankPassInit", {num(userId)});
    if (theLocalWorld) theLocalWorld->checkBankPassInit();
}

void PlazaSession::SendLoginBank(const std::string& password, int verifyType) {
    note("SendLoginBank", {kSecret, num(verifyType)});
    if (theLocalWorld) theLocalWorld->loginBank(password, verifyType);
}

void PlazaSession::SendDepositWealth(std::int64_t amount) {
    note("SendDepositWealth", {num(amount)});
    if (theLocalWorld) theLocalWorld->deposit(amount);
}

void PlazaSession::SendWithdrawWealth(const std::string& password, std::int64_t amount, int verifyType) {
    note("SendWithdrawWealth", {kSecret, num(amount), num(verifyType)});
    if (theLocalWorld) theLocalWorld->withdraw(password, amount);
}

void PlazaSession::SendModifyBankPass(const std::string& oldPassword, const std::string& newPassword) {
    note("SendModifyBankPass", {kSecret, kSecret});
    if (theLocalWorld) theLocalWorld->modifyBankPass(oldPassword, newPassword);
}

void PlazaSession::SendSpeakOverAll(const std::string& text) {
    note("SendSpeakOverAll", {text});
    if (theLocalWorld) theLocalWorld->speakOverAll(text);
}

void PlazaSession::SendSysSync() {
    note("SendSysSync");
    if (theLocalWorld) theLocalWorld->sysSync();
}

void PlazaSession::SendUpdateBoxList() {
    note("SendUpdateBoxList");
    if (theLocalWorld) theLocalWorld->updateBoxList();
}

}  // namespace native
