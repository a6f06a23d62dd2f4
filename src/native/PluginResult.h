#pragma once
// Result codes the plug-ins report to their callbacks.
namespace native {

enum ShareResultCode : int { kShareSuccess = 0, kShareFail = 1, kShareCancel = 2, kShareTimeOut = 3 };
enum PayResultCode : int {
    kPaySuccess = 0, kPayFail, kPayCancel, kPayTimeOut, kPayNetworkError, kPayProductionInforIncomplete,
    kPayInitSuccess, kPayInitFail, kPayNowPaying, kPayRechargeSuccess,
};
enum VoiceResultCode : int {
    kVoiceInitSuccess = 0, kVoiceInitFail, kVoiceLoginSuccess, kVoiceLoginFail, kVoiceReconnectSuccess,
    kVoiceRecordError, kVoiceUploadSuccess, kVoiceUploadFail, kVoicePlaySuccess, kVoicePlayFail,
    kVoiceExtension = 90000,
};

}  // namespace native
