#pragma once
// Every hall screen that callers open by module path registers its factory
// here, once, before the first scene is shown. One line per screen module.
namespace hall {

class HallScreens {
public:
    static void registerAll();
};

}  // namespace hall
