#pragma once

#include "services/game.h"

namespace Mossgrove {

class TabGroup;

/// Pages of which one shows at a time.
class PanelGroup : public Component {
public:
    std::vector<Ref<SceneObject>> panels;
    int panelIndex = 0;
    DATA_FIELDS(PanelGroup, (Component), panels, panelIndex)

    void ShowCurrentPanel() const;
    void SetPageIndex(int index);

protected:
    void OnCreate() override { ShowCurrentPanel(); }
};

/// One tab, on an object with an Image. Its place among its siblings is the number of its page.
class TabButtons : public Component, public PointerHandler {
public:
    Ref<TabGroup> tabGroup;
    Event<> ontabSelected, onTabDeselected;
    DATA_FIELDS(TabButtons, (Component), tabGroup, ontabSelected, onTabDeselected)

    Image& backGround() const { return *Object().Get<Image>(); }
    void Select() const { ontabSelected.Raise(); }
    void Deselelct() const { onTabDeselected.Raise(); }

    void OnPointerClick() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnFirstFrame() override;
};

/// A strip of tabs, and what each of them shows.
class TabGroup : public Component {
public:
    Ref<Sprite> tabIdle, tabHover, tabActive;
    Ref<TabButtons> selectedTab;
    std::vector<Ref<SceneObject>> objectsToSwap;
    Ref<PanelGroup> panelGroup;  ///< optional
    DATA_FIELDS(TabGroup, (Component), tabIdle, tabHover, tabActive, selectedTab, objectsToSwap, panelGroup)

    void Subscribe(TabButtons& button) { tabButtons.emplace_back(button); }
    void OnTabEnter(TabButtons& button) const;
    void OnTabExit(TabButtons& /*button*/) const { ResetTabs(); }
    void OnTabSelected(TabButtons& button);
    /// Shows all but the selected tab as idle.
    void ResetTabs() const;

private:
    std::vector<Ref<TabButtons>> tabButtons;
};

}  // namespace Mossgrove
