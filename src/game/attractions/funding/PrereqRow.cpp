/*
 * Sets the icon once in Init, while the number starts at the full cost and is replaced by each
 * later call to SetRemaining.
 */
#include "game/attractions/funding/PrereqRow.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/attractions/plots/SelectionImages.h"
#include "game/foundation/boot/GameInstaller.h"

namespace fairgrove {

void PrereqRow::Init(ResourceType type, int cost) {
    icon->sprite = Installer().selectionImages->IconOf(type);
    SetRemaining(cost);
}

void PrereqRow::SetRemaining(int remaining) { amount->text = WithThousands(remaining); }

}  // namespace fairgrove
