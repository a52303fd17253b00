/*
 * Hangs a round dial 2.7 m above a character and binds it to a controller. The inset leaves a
 * cream rim round the green, which fills radially.
 */
#include "content/templates/FillBar.h"

#include "content/screens/Kit.h"

namespace fairgrove {

FillBarController& AddFillBar(Node& character) {
    Node& panel = kit::WorldPanel(character, "FillBar", {0, 2.7f, 0}, {84, 84});
    Node& dial = kit::Card(panel, kit::Fill(), palette::cream, kit::kPill).GetNode();

    auto& bar = character.Add<FillBarController>();
    bar.fillbg = &panel;
    bar.fillImage = &kit::Patch(dial, kit::Fill(12), palette::go);
    bar.fillImage->fill = Image::Fill::Radial;
    return bar;
}

}  // namespace fairgrove
