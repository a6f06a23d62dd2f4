/*
 * Supplies the layout loader with handlers for the scrolling, text entry, rich text and web views.
 * addTo() fills the table, using kind() to wrap a view type and its apply function into a handler
 * that creates the view, sets its properties and, for scroll views, adopts its children. The apply
 * functions build on each other: pages use the list's, and lists use the scroll view's. Properties
 * missing from the layout leave the view's own settings alone.
 */
#include "engine/ViewKinds.h"

#include "engine/EditBox.h"
#include "engine/LayoutLoader.h"
#include "engine/ListView.h"
#include "engine/PageView.h"
#include "engine/RichText.h"
#include "engine/WebView.h"

#include <algorithm>
#include <type_traits>

namespace engine {

namespace {

template <typename T>
LayoutLoader::KindHandler kind(std::function<void(T&, const LayoutProperties&)> apply = {}) {
    LayoutLoader::KindHandler handler;
    handler.create = [] { return std::make_shared<T>(); };
    handler.apply = [apply](Node& n, const LayoutProperties& p) {
        // The cast relies on the node being one that this handler's create made.
        if (apply) apply(static_cast<T&>(n), p);
    };
    // The test is made at compile time, so types outside the ScrollView family need no
    // adoptChildren().
    if constexpr (std::is_base_of_v<ScrollView, T>)
        handler.finish = [](Node& n, const LayoutProperties&) { static_cast<T&>(n).adoptChildren(); };
    return handler;
}

void applyScroll(ScrollView& v, const LayoutProperties& p) {
    // The result is cast straight to the enum, so the names must stay in step with its values; the
    // same holds for the other choices below.
    if (auto d = p.choice("direction", {"none", "vertical", "horizontal", "both"}))
        v.setDirection(static_cast<ScrollView::Direction>(*d));
    if (auto s = p.size("innerSize")) v.setInnerContainerSize(*s);
    if (auto f = p.flag("scrollBar")) v.setScrollBarEnabled(*f);
    if (auto f = p.flag("bounce")) v.setBounceEnabled(*f);
    if (auto f = p.flag("clipping")) v.setClippingEnabled(*f);
}

void applyList(ListView& l, const LayoutProperties& p) {
    applyScroll(l, p);
    if (auto d = p.choice("direction", {"none", "vertical", "horizontal", "both"}))
        l.setDirection(static_cast<ScrollView::Direction>(*d));
    if (auto m = p.number("itemsMargin")) l.setItemsMargin(static_cast<float>(*m));
    if (auto g = p.choice("gravity", {"left", "right", "centerHorizontal", "top", "bottom", "centerVertical"}))
        l.setGravity(static_cast<ListView::Gravity>(*g));
}

void applyEditBox(EditBox& b, const LayoutProperties& p) {
    if (auto v = p.text("placeholder")) b.setPlaceHolder(*v);
    // One number sizes both the text and the placeholder.
    if (auto v = p.number("fontSize")) {
        b.setFontSize(static_cast<float>(*v));
        b.setPlaceholderFontSize(static_cast<float>(*v));
    }
    if (auto v = p.color3("fontColor")) b.setFontColor(*v);
    if (auto v = p.color3("placeholderColor")) b.setPlaceholderFontColor(*v);
    if (auto v = p.choice("inputMode", {"any", "email", "numeric", "phone", "url", "decimal", "singleLine"}))
        b.setInputMode(static_cast<EditBox::InputMode>(*v));
    if (auto v = p.choice("inputFlag",
                          {"none", "password", "sensitive", "capsWord", "capsSentence", "capsAll", "lowercase"}))
        b.setInputFlag(static_cast<EditBox::InputFlag>(*v));
    if (auto v = p.integer("maxLength")) b.setMaxLength(*v);
    // The text goes in last, when the input mode, flag and length limit have been set.
    if (auto v = p.text("text")) b.setText(*v);
}

}  // namespace

// Handlers already in the table under these names are replaced.
void ViewKinds::addTo(std::map<std::string, LayoutLoader::KindHandler>& table) {
    table["ScrollView"] = kind<ScrollView>(applyScroll);
    table["ListView"] = kind<ListView>(applyList);
    // A page view takes the list properties too, itemsMargin and gravity included.
    table["PageView"] = kind<PageView>([](PageView& v, const LayoutProperties& p) { applyList(v, p); });
    table["EditBox"] = kind<EditBox>(applyEditBox);
    table["RichText"] = kind<RichText>();
    table["WebView"] = kind<WebView>([](WebView& w, const LayoutProperties& p) {
        if (auto f = p.flag("scalesPageToFit")) w.setScalesPageToFit(*f);
    });
}

}  // namespace engine
