#include "hall/HallInit.h"

#include "engine/Log.h"
#include "hall/HallGlobals.h"
#include "hall/HallScreens.h"
#include "hall/ScreenRegistry.h"
#include "hall/controller/MatchRoomDaemon.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/ToastLayer.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/TazuAppHelper.h"
#include "hall/mgrs/HallPopUpChain.h"
#include "hall/mgrs/HallEventMgr.h"
#include "native/NativeGlobals.h"

namespace hall {

// The channel and the store's rating page come from the phone once the app
// helper exists.
void HallInit::wireAppHelper() {
    auto sources = theConfigMgr->sources();
    sources.appChannel = [] { return theTazuAppHelper ? theTazuAppHelper->getAppChannel() : std::string("release"); };
    theConfigMgr->setSources(sources);
    theHallEventMgr->popUpChain().setStoreRatingOpener([] {
        if (theTazuAppHelper) theTazuAppHelper->openStoreRating();
    });
}

std::vector<std::string> HallInit::run() {
    std::vector<std::string> made;
    auto step = [&made](const char* name) { made.emplace_back(name); };

    step("UIBehave");
    if (!native::theAppDelegateBase) engine::Log::line("HallInit: the native core has no app delegate");
    step("theAppDelegateBase");
    if (!native::thePlazaSession) engine::Log::line("HallInit: the native core has no plaza session");
    step("thePlazaSession");
    createConfigMgr();
    step("ConfigMgr");
    // The analytics ids, texts and constant tables are compiled in.
    step("ANALYTICS_EVENT_ID");
    step("ClientString");
    step("HallConstants");
    step("ServiceString");
    createTazuApiClient();
    step("theTazuApiClient");
    createTazuApiRequest();
    step("theTazuApiRequest");
    createTazuClientLogic();
    step("theTazuClientLogic");
    createHallDataMgr();
    step("theHallDataMgr");
    createGameClientLibUtil();
    step("theGameClientLibUtil");
    createXml();
    step("theXml");
    createAudioMgr();  // reads the stored switches and preloads the hall's sounds at once
    step("theAudioMgr");
    createHallEventMgr();
    theHallEventMgr->registPlazaHandler();
    step("theHallEventMgr");
    createTazuAppHelper();
    step("theTazuAppHelper");
    wireAppHelper();
    createPayEventMgr();  // no payment plug-in loaded until a pay screen asks
    step("thePayEventMgr");
    // Screens any module may open by module path without knowing them: the
    // shop and task dialogs with every other hall screen, then the toast.
    HallScreens::registerAll();
    step("RechargeLayer");
    step("TaskLayer");
    ScreenRegistry::instance().add("hall.uibehave_3.ui.ToastLayer", [](const HubArgs& args) -> std::shared_ptr<engine::Node> {
        if (!args.empty()) ToastLayer::show(args[0].toString(), args.size() > 1 ? args[1].toDouble(ToastLayer::kDefaultSeconds)
                                                                               : ToastLayer::kDefaultSeconds);
        return nullptr;
    });
    step("ToastLayer");
    // Sharing, and the JSON reader and writer, are static classes: usable
    // from here on with nothing to create.
    step("AppShare");
    step("JsonReader");
    // The store makes a daemon for each match room from here on.
    theHallDataMgr->setMatchRoomDaemonFactory(MatchRoomDaemon::factory());
    step("MatchRoomDaemon");
    return made;
}

}  // namespace hall
