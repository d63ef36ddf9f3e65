/*
 * Runs a strip of tabs: a tab passes its pointer events to its group, which redraws the strip and
 * shows the page whose number is the tab's sibling index. The group resets only tabs that have
 * subscribed, which they do on their first frame.
 */
#include "services/ui/tabs.h"

namespace Mossgrove {
namespace {

void ActivateOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    // Compares signed with unsigned by value, so an index of -1 matches nothing and hides every
    // object.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(std::cmp_equal(i, index));
}

}  // namespace

void PanelGroup::ShowCurrentPanel() const { ActivateOnly(panels, panelIndex); }

void PanelGroup::SetPageIndex(int index) {
    panelIndex = index;
    ShowCurrentPanel();
}

void TabButtons::OnFirstFrame() { tabGroup->Subscribe(*this); }

void TabButtons::OnPointerClick() { tabGroup->OnTabSelected(*this); }

void TabButtons::OnPointerEnter() { tabGroup->OnTabEnter(*this); }

void TabButtons::OnPointerExit() { tabGroup->OnTabExit(*this); }

void TabGroup::OnTabEnter(TabButtons& button) const {
    ResetTabs();
    if (selectedTab.Get() != &button) button.backGround().sprite = tabHover;
}

void TabGroup::OnTabSelected(TabButtons& button) {
    if (selectedTab) selectedTab->Deselelct();
    selectedTab = button;
    button.Select();
    // Runs after selectedTab has changed, so that the tab selected before turns idle.
    ResetTabs();
    button.backGround().sprite = tabActive;

    const int page = button.Object().SiblingIndex();
    ActivateOnly(objectsToSwap, page);
    if (panelGroup) panelGroup->SetPageIndex(page);
}

void TabGroup::ResetTabs() const {
    for (const Ref<TabButtons>& tab : tabButtons)
        if (tab && tab != selectedTab) tab->backGround().sprite = tabIdle;
}

}  // namespace Mossgrove
