/*
 * Moves the guide figure to a task's point, sets its dialogue and shows it. A request that fails a
 * check goes through Refuse, which hides the figure, so it does not stay at an earlier task's
 * place.
 */
#include "game/progression/tasks/NPCTaskSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace fairgrove {

bool NPCTaskSystem::ShowTask(std::string_view taskId) {
    if (taskId.empty()) return Refuse("ShowTask called with null/empty taskId.");
    const auto entry = std::ranges::find(tasks, taskId, &TaskEntry::taskId);
    if (entry == tasks.end()) return Refuse(fmt::format("Task '{}' not found.", taskId));
    if (!entry->point) return Refuse(fmt::format("Task '{}' has no Transform point.", taskId));
    if (!npc) return Refuse("NPC Transform not assigned.");

    // Pose and text are set before activation, so a hidden figure appears already in place.
    npc->SetPose(entry->point->GetPose());
    if (dialogueUI) dialogueUI->text = entry->dialogue;
    npc->SetActive(true);
    return true;
}

void NPCTaskSystem::Hide() {
    if (npc) npc->SetActive(false);
}

bool NPCTaskSystem::Refuse(std::string_view reason) {
    Hide();
    Log::Warning("[NPCTaskSystem] {}", reason);
    return false;
}

}  // namespace fairgrove
