#include "hall/HallScreens.h"

#include "hall/ui/HallScene.h"
#include "hall/ui/LoginScene.h"

namespace hall {

void HallScreens::registerAll() {
    LoginScene::registerScreen();
    HallScene::registerScreen();
}

}  // namespace hall
