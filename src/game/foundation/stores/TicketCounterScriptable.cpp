#include "game/foundation/stores/TicketCounterScriptable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fairgrove {
namespace {

/// Lays the gates of `saved` out as `seeded` has them, taking from `seeded` each gate whose record `saved`
/// has lost, or whose name it has lost: a gate without a name can never be set up, and the entrance waits for
/// every gate. A record that is nameless, or whose name `seeded` does not know, stands for the gate in its
/// place; other gates that `seeded` does not know stay at the end. Adds the names of those it took to
/// `taken`.
void TakeGates(std::vector<TicketGateData>& saved, const std::vector<TicketGateData>& seeded,
               std::vector<std::string>& taken) {
    const auto seeds = [&seeded](const std::string& name) {
        return std::ranges::find(seeded, name, &TicketGateData::name) != seeded.end();
    };
    std::vector<TicketGateData> gates;
    std::vector<bool> stoodIn(saved.size());
    for (std::size_t i = 0; i < seeded.size(); ++i) {
        const auto named = std::ranges::find(saved, seeded[i].name, &TicketGateData::name);
        if (named != saved.end()) {
            gates.push_back(*named);
            continue;
        }
        TicketGateData gate = seeded[i];
        if (i < saved.size() && !seeds(saved[i].name)) {
            // Whether the gate is open and what has been paid for it still hold.
            stoodIn[i] = true;
            gate.isActive = saved[i].isActive;
            gate.isPaid = saved[i].isPaid;
        }
        gates.push_back(std::move(gate));
        taken.push_back(seeded[i].name);
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (!stoodIn[i] && !saved[i].name.empty() && !seeds(saved[i].name)) gates.push_back(saved[i]);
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
