#include "game/gathering/converters/ResourceUnlock.h"

#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/converters/Machine.h"

namespace fairgrove {
namespace {

void SaveRecords() { Saved().resourceItemSO->SaveResourceData(); }

}  // namespace

void ResourceUnlock::SetData(ConverterResources& record) {
    // Every payment comes back here through the wallet's event, and must not rebuild the rows.
    if (std::exchange(converter, &record) != &record) Bind(record.unlockReq, record.isPaid, SaveRecords);
}

void ResourceUnlock::OnFunded() {
    converter->isUnlocked = true;
    machine->UpdateTask();
    SaveRecords();
    // A task that was done already pays nothing, and then no change of the wallet would open the machine.
    machine->InitData(*converter);
}

}  // namespace fairgrove
