#pragma once
// "Graphs": colour, title and visibility of each graph, changed on copies that the graph window
// takes over when the sheet closes with OK.
#include <memory>
#include <vector>

#include "base/color_chooser.h"
#include "base/win32/property_page.h"
#include "charts/win32/graph_combo_box.h"
#include "charts/win32/graph_props.h"
#include "base/win32/fallback_questions.h"

namespace tarvik {

class CGraphicsPropertyPage : public PropertyPage {
  public:
    using Copies = std::vector<std::unique_ptr<CGraphProps>>;

    // One copy per graph, in slot order, each holding its slot. Without a colour chooser "Color"
    // opens the colour dialog.
    CGraphicsPropertyPage(Copies copies, ColorChooser* colors = nullptr);

    const Copies& copies() const { return copies_; }

  protected:
    BOOL OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    // The copy an item names, or null.
    CGraphProps* CopyAt(int copy) const;
    CGraphProps* Selected() const { return CopyAt(list_.SelectedGraph()); }
    void ShowSelected() const;
    void ChangeColor();
    void ChangeTitle();
    void ToggleShown();
    void ShowAll();

    Copies copies_;
    FallbackColorChooser colors_;
    CGraphPropsComboBox list_;
};

}  // namespace tarvik
