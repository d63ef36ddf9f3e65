/*
 * Scrolls the content vertically, within the part that overhangs the view.
 */
#include "engine/ui/scroll_view.h"

namespace Engine {

void ScrollView::ScrollBy(float pixels) {
    float& lift = content->anchoredPosition.y;
    // Content 1500 high in a view of 1000 can be lifted by 0 to 500. The inner max keeps shorter
    // content at 0.
    lift = std::clamp(lift + pixels, 0.0f, std::max(0.0f, content->size.y - Object().size.y));
}

}  // namespace Engine
