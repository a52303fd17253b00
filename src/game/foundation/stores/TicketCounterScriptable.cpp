#include "game/foundation/stores/TicketCounterScriptable.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fairgrove {
namespace {

/// Takes the gates that `saved` lacks, or whose names it has lost, from `seeded`: a gate without a name can
/// never be set up, and the entrance waits for every gate. Adds the names of those it took to `taken`.
void TakeGates(std::vector<TicketGateData>& saved, const std::vector<TicketGateData>& seeded,
               std::vector<std::string>& taken) {
    for (std::size_t i = 0; i < seeded.size(); ++i) {
        if (i == saved.size()) {
            saved.push_back(seeded[i]);
        } else if (saved[i].name.empty()) {
            // Whether the gate is open and what has been paid for it still hold.
            TicketGateData gate = seeded[i];
            gate.isActive = saved[i].isActive;
            gate.isPaid = std::move(saved[i].isPaid);
            saved[i] = std::move(gate);
        } else {
            continue;
        }
        taken.push_back(seeded[i].name);
    }
}

}  // namespace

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

void TicketCounterScriptable::MendStored() {
    TicketCounterData seed;
    try {
        seed = FromJson<TicketCounterData>(jsonData);
    } catch (const JsonError&) {
        return;
    }
    std::vector<TicketSystem>& systems = ticketCounterData.ticketSystems;
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < seed.ticketSystems.size(); ++i) {
        if (i == systems.size()) systems.push_back({.isEnabled = seed.ticketSystems[i].isEnabled});
        TakeGates(systems[i].ticketGateData, seed.ticketSystems[i].ticketGateData, taken);
    }
    if (!taken.empty())
        Log::Warning("Gates lost or nameless in the saved entrance, taken from the seed: {}",
                     fmt::join(taken, ", "));
}

}  // namespace fairgrove
