#include "content/templates/FundingZone.h"

#include "content/screens/Kit.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/foundation/widgets/ShownNearPlayer.h"

namespace fairgrove {

using namespace kit;

PrereqListUI& AddCostList(Node& row, float textSize) {
    auto& list = row.Add<PrereqListUI>();
    list.container = &row;
    list.rowTemplate = [textSize](Node& root) {
        Sized(0, 0).ApplyTo(root);
        root.Add<LinearLayout>(LinearLayout::Direction::Row, textSize * 0.1f);
        auto& line = root.Add<PrereqRow>();
        line.icon = &Icon(root, Sized(textSize * 1.35f, textSize * 1.35f), "");
        line.amount = &Label(root, Sized(0, 0), "", Plain(textSize));
    };
    list.plusTemplate = [textSize](Node& root) {
        Sized(0, 0).ApplyTo(root);
        root.Add<Text>("+", TextStyle{.size = textSize * 0.8f, .color = palette::slate});
    };
    return list;
}

void AddFunding(const Zone& zone, PayingZone& owner) {
    owner.funding = &zone.node.Add<FundingFillZone>();
    owner.funding->fill = &zone.fill;

    // Under the mark on the screen, where it hides neither the player nor what he is paying for.
    Node& panel = WorldPanel(zone.node, "Cost", {0, 0.1f, -1.65f}, {480, 80});
    auto& reveal = zone.node.Add<ShownNearPlayer>();
    reveal.panel = &panel;
    // From further south, the pill would lie over whatever stands between the player and the zone.
    reveal.center = kForward * 2.0f;
    Node& pill = Row(panel, "Rows", Sized(0, 70), 6);
    pill.Add<Image>(Rounded{kPill, palette::white});
    KeepWholeOnScreen(pill, 320.0f);
    auto& layout = *pill.Get<LinearLayout>();
    layout.fitWidth = true;
    layout.padding = {18, 24, 0, 0};
    owner.prereqUI = &AddCostList(pill, 36);
}

}  // namespace fairgrove
