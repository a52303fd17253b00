/*
 * Declares the entrance's store, whose record is public for direct use. Besides parsing and
 * writing, it overrides the base's mending hook, which takes gates that the stored record lacks
 * from the seed.
 */
#pragma once

#include "game/foundation/records/TicketCounterData.h"
#include "game/foundation/stores/DataStore.h"

namespace fairgrove {

/// The store of the entrance's record.
class TicketCounterScriptable : public DataStore {
public:
    static constexpr std::string_view PLAYER_TICKET_COUNTER_KEY = "ticketCounterData";

    TicketCounterData ticketCounterData;

    TicketCounterScriptable();
    void LoadFromJson() { Load(); }
    void SaveToJson() { Save(); }
    void SaveToJsonFile() { Export("TicketCounterData.json"); }

private:
    void Read(std::string_view json, Parse parse) override;
    std::string Write() override;
    void MendStored() override;
};

}  // namespace fairgrove
