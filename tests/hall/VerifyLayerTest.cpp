// The picture captchas against a real web API on loopback: where the picture
// goes, what a malformed picture does, refreshes after a failed check, what is
// sent without a number or a code, refused pictures, and the sign-in
// captcha's hand-over over the hub.
#include "LoginDialogFixture.h"

#include "engine/Sprite.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/WaitingLayer.h"

namespace {

using hall::ClientString;
using hall::LoginVerifyLayer;
using hall::VerifyLayer;

constexpr const char* kLoginPicture = "/v2/Login/ArithmeticValidateCode";
constexpr const char* kLoginCheck = "/v2/Login/CheckArithmeticValidateCode";
constexpr const char* kSignInPicture = "/v2/Code/ValidateCode";

class VerifyLayerTest : public halltest::LoginDialogFixture {
protected:
    template <class T>
    std::shared_ptr<T> open(const std::string& path, const hall::HubArgs& args = {}) {
        auto dialog = std::dynamic_pointer_cast<T>(hall::ScreenRegistry::instance().create(path, args));
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        scene->addChild(dialog);
        run(0.3);
        return dialog;
    }
    std::shared_ptr<engine::EditBox> codeBox(const std::shared_ptr<engine::Node>& d) {
        return widget<engine::EditBox>(d, "verify_code_textfield");
    }
    static std::size_t sprites(const std::shared_ptr<engine::Node>& panel) {
        std::size_t n = 0;
        for (const auto& c : panel->getChildren()) n += std::dynamic_pointer_cast<engine::Sprite>(c) ? 1 : 0;
        return n;
    }
};

TEST_F(VerifyLayerTest, ThePictureTakesItsMarkTwiceAsWideAndAMalformedOneMakesNoSprite) {
    answer("GET", kLoginPicture, {{"IsSuccess", true}, {"Base64Str", picture(50, 20)}});
    auto d = open<LoginVerifyLayer>(LoginVerifyLayer::kModulePath, {"13800000002"});
    EXPECT_TRUE(d->isWaiting()) << "the busy node shows until the picture";
    auto panel = widget(d, "bg_panel");
    auto busy = native::WaitingLayer::current();
    bool inPanel = false;
    for (const auto& c : panel->getChildren())
        inPanel = inPanel || (std::dynamic_pointer_cast<native::WaitingLayer>(c) && c->getLocalZOrder() == 10);
    EXPECT_TRUE(inPanel) << "the dialog's own busy node lies in the panel";
    EXPECT_FALSE(native::WaitingLayer::isShowing()) << "the app-wide busy layer is not used";

    waitForHits(kLoginPicture, 1);
    EXPECT_NE(hitsOf(kLoginPicture)[0].query.find("Tel=13800000002"), std::string::npos);
    EXPECT_FALSE(d->isWaiting());
    auto* sprite = d->verifySprite();
    ASSERT_TRUE(sprite);
    auto mark = widget(d, "verify_code_img");
    EXPECT_EQ(sprite->getParent(), panel.get());
    EXPECT_EQ(sprite->getPosition(), mark->getPosition());
    EXPECT_EQ(sprite->getAnchorPoint(), mark->getAnchorPoint());
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.4f);

    answer("GET", kLoginPicture, {{"IsSuccess", true}, {"Base64Str", "%%% not a picture %%%"}});
    tap(widget(d, "refresh_btn"));
    waitForHits(kLoginPicture, 2);
    EXPECT_EQ(sprites(panel), 1u) << "no sprite for a malformed picture";
    EXPECT_TRUE(engine::Log::contains("LoginVerifyLayer: the captcha picture could not be read"));
    EXPECT_FALSE(d->isClosing());
}

TEST_F(VerifyLayerTest, AFailedCheckToastsAndFetchesANewPictureWithTheFieldEmptied) {
    answer("GET", kLoginPicture, {{"IsSuccess", true}, {"Base64Str", picture()}});
    struct Case {
        json body;
        std::string toast;
    };
    const Case cases[] = {
        {{{"IsSuccess", false}, {"Message", "答案错误"}}, "答案错误"},
        {{{"IsSuccess", false}}, ClientString::STRING_GET_SMS_VERIFY_CODE_FAILED},
    };
    auto d = open<LoginVerifyLayer>(LoginVerifyLayer::kModulePath, {std::int64_t{13800000002}});
    waitForHits(kLoginPicture, 1);
    std::size_t n = 0;
    for (const auto& c : cases) {
        answer("POST", kLoginCheck, c.body);
        auto* before = d->verifySprite();
        type(codeBox(d), "42");
        tap(widget(d, "submit_btn"));
        EXPECT_TRUE(d->isWaiting());
        waitForHits(kLoginCheck, ++n);
        EXPECT_TRUE(toasted(c.toast)) << c.body.dump();
        waitForHits(kLoginPicture, n + 1);
        EXPECT_EQ(codeBox(d)->getText(), "") << c.body.dump();
        ASSERT_TRUE(d->verifySprite());
        EXPECT_NE(d->verifySprite(), before) << "a new picture, since the old one is spent";
        EXPECT_FALSE(d->isClosing());
        clearToasts();
    }

    // A refresh empties the field at once, before the new picture arrives.
    type(codeBox(d), "17");
    tap(widget(d, "refresh_btn"));
    EXPECT_EQ(codeBox(d)->getText(), "");
    EXPECT_TRUE(d->isWaiting());

    // A passed check closes the dialog; with no login dialog under it nothing else runs.
    answer("POST", kLoginCheck, {{"IsSuccess", true}, {"Message", ""}});
    tap(widget(d, "submit_btn"));
    waitForHits(kLoginCheck, n + 1);
    EXPECT_TRUE(d->isClosing());
    run(0.3);
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(VerifyLayerTest, WithoutANumberZeroIsSentAndAnEmptyCodeGoesAsItIs) {
    answer("GET", kLoginPicture, {{"IsSuccess", true}, {"Base64Str", picture()}});
    answer("POST", kLoginCheck, {{"IsSuccess", false}});
    auto d = open<LoginVerifyLayer>(LoginVerifyLayer::kModulePath);
    waitForHits(kLoginPicture, 1);
    EXPECT_NE(hitsOf(kLoginPicture)[0].query.find("Tel=0"), std::string::npos);
    tap(widget(d, "submit_btn"));
    waitForHits(kLoginCheck, 1);
    EXPECT_NE(hitsOf(kLoginCheck)[0].body.find("ValidateCode=&Tel=0"), std::string::npos);
}

TEST_F(VerifyLayerTest, ARefusedPictureClosesOnlyTheLoginCaptchaAndOnlyWithAMessage) {
    struct Case {
        const char* what;
        const char* path;
        const char* endpoint;
        json body;
        int status;
        bool closes;
    };
    const Case cases[] = {
        {"login, refused with a message", LoginVerifyLayer::kModulePath, kLoginPicture,
         {{"IsSuccess", false}, {"Message", "请求过于频繁"}}, 200, true},
        {"login, refused without one", LoginVerifyLayer::kModulePath, kLoginPicture, {{"IsSuccess", false}}, 200, false},
        {"sign-in, refused with a message", VerifyLayer::kModulePath, kSignInPicture,
         {{"IsSuccess", false}, {"Message", "请求过于频繁"}}, 200, false},
    };
    for (const auto& c : cases) {
        answer("GET", c.endpoint, c.body, c.status);
        const auto seen = hitsOf(c.endpoint).size();
        auto d = open<hall::VerifyLayerBase>(c.path);
        waitForHits(c.endpoint, seen + 1);
        EXPECT_EQ(d->isClosing(), c.closes) << c.what;
        EXPECT_EQ(toasted("请求过于频繁"), c.closes) << c.what;
        EXPECT_FALSE(d->verifySprite()) << c.what;
        EXPECT_FALSE(d->isWaiting()) << c.what;
        scene->removeAllChildren();
        run(0.05);
    }
}

TEST_F(VerifyLayerTest, TheSignInCaptchaHandsTheTypedCodeOverTheHubAndCloses) {
    answer("GET", kSignInPicture, {{"IsSuccess", true}, {"Base64Str", picture()}});
    auto listener = std::make_shared<int>(0);
    std::vector<std::string> heard;
    hall::theHallEventMgr->registerUiHandler(hall::HallEventType::EVENT_VERIFY_CODE_CALL_BACK, listener,
                                             [&](const hall::HubArgs& args) {
                                                 heard.push_back(args.empty() ? "<none>" : args[0].toString("<kind>"));
                                             });
    std::size_t n = 0;
    for (const std::string code : {"ab12", ""}) {
        auto d = open<VerifyLayer>(VerifyLayer::kModulePath);
        waitForHits(kSignInPicture, ++n);
        EXPECT_TRUE(d->verifySprite());
        if (!code.empty()) type(codeBox(d), code);
        tap(widget(d, "submit_btn"));
        EXPECT_TRUE(d->isClosing());
        run(0.3);
        EXPECT_EQ(d->getParent(), nullptr);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"ab12", ""}));

    // The back key closes it and hands nothing on.
    auto d = open<VerifyLayer>(VerifyLayer::kModulePath);
    engine::InputInjector::pressBack();
    run(0.3);
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
