#include "content/screens/Balance.h"

#include "content/screens/Icons.h"
#include "content/screens/Kit.h"

namespace fairgrove {

using namespace kit;

Text& AddBalance(Node& row, ResourceType type) {
    Node& pill = Patch(row, Sized(280, 76), palette::ink).GetNode();
    Icon(pill, At(kLeft, {-6, 0}, {88, 88}), IconOf(type));
    return Label(pill, Fill({90, 24, 0, 0}), "0", Outlined(44));
}

}  // namespace fairgrove
