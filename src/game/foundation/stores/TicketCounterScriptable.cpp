#include "game/foundation/stores/TicketCounterScriptable.h"

namespace fairgrove {

TicketCounterScriptable::TicketCounterScriptable()
    : DataStore({.key = PLAYER_TICKET_COUNTER_KEY,
                 .loaded = "Loaded TicketCounter Data: ",
                 .parsed = "✅ Parsed JSON into ticketCounterData inside SO",
                 .missing = "No saved TicketCounter data found!",
                 .saved = "Saved TicketCounter Data: "}) {}

void TicketCounterScriptable::Read(std::string_view json, Parse parse) {
    ReadInto(ticketCounterData, json, parse);
}

std::string TicketCounterScriptable::Write() { return ToJson(ticketCounterData); }

}  // namespace fairgrove
