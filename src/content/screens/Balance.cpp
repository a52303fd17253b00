#include "content/screens/Balance.h"

#include "content/screens/Icons.h"
#include "content/screens/Kit.h"

namespace fairgrove {

using namespace kit;

Text& AddBalance(Node& row, ResourceType type) {
    Node& pill = Patch(row, Sized(280, 76), palette::ink).GetNode();
    // Named like the HUD's counter, so that icons fly here while the window hides the HUD.
    Icon(pill, At(kLeft, {-6, 0}, {88, 88}), IconOf(type)).GetNode().name = IconOf(type) + "Counter";
    return Label(pill, Fill({90, 24, 0, 0}), "0", Outlined(44));
}

}  // namespace fairgrove
