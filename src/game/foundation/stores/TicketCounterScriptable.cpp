#include "game/foundation/stores/TicketCounterScriptable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fairgrove {
namespace {

/// Lays the gates of `saved` out as `seeded` has them, taking from `seeded` each gate whose record `saved`
/// has lost, or whose name it has lost: a gate without a name can never be set up, and the entrance waits for
/// every gate. A nameless record stands for the gate in its place. Gates that `seeded` does not know stay at
/// the end. Adds the names of those it took to `taken`.
void TakeGates(std::vector<TicketGateData>& saved, const std::vector<TicketGateData>& seeded,
               std::vector<std::string>& taken) {
    const auto seeds = [&seeded](const std::string& name) {
        return std::ranges::find(seeded, name, &TicketGateData::name) != seeded.end();
    };
    std::vector<TicketGateData> gates;
    for (std::size_t i = 0; i < seeded.size(); ++i) {
        const auto named = std::ranges::find(saved, seeded[i].name, &TicketGateData::name);
        if (named != saved.end()) {
            gates.push_back(*named);
            continue;
        }
        TicketGateData gate = seeded[i];
        if (i < saved.size() && saved[i].name.empty()) {
            // Whether the gate is open and what has been paid for it still hold.
            gate.isActive = saved[i].isActive;
            gate.isPaid = saved[i].isPaid;
        }
        gates.push_back(std::move(gate));
        taken.push_back(seeded[i].name);
    }
    for (const TicketGateData& gate : saved) {
        if (!gate.name.empty() && !seeds(gate.name)) gates.push_back(gate);
    }
    saved = std::move(gates);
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
