#pragma once
// Layout-file kinds of the views built on the widgets, registered with the
// layout loader. Properties (all optional) beside the common ones:
//
//   ScrollView, ListView, PageView:
//     direction  "none" / "vertical" / "horizontal" / "both" (vertical;
//                horizontal for a page view)
//     innerSize  [w, h] inner container size (never below the view's size)
//     scrollBar  bool (true)      bounce  bool (false)      clipping  bool (true)
//   ListView:
//     itemsMargin  number (0)
//     gravity      "left" / "right" / "centerHorizontal" / "top" / "bottom" /
//                  "centerVertical"
//     children of a list view are its items, in file order
//   EditBox:
//     placeholder, text, fontSize, fontColor [r,g,b], placeholderColor [r,g,b],
//     maxLength, inputMode "any" / "email" / "numeric" / "phone" / "url" /
//     "decimal" / "singleLine", inputFlag "none" / "password" / "sensitive" /
//     "capsWord" / "capsSentence" / "capsAll" / "lowercase"
//   RichText: no properties of its own (elements are added in code)
//   WebView: scalesPageToFit bool
//
// The layout loader takes these kinds into its table of built-in kinds.
#include <map>
#include <string>

#include "engine/LayoutLoader.h"

namespace engine {

class ViewKinds {
public:
    static void addTo(std::map<std::string, LayoutLoader::KindHandler>& table);
};

}  // namespace engine
