/*
 * Draws the day's stars on a slider and sets each placed marker to locked, claimable or claimed.
 * Bind ties the bar to a service and has to come first, as it sets the star range and the markers
 * that Refresh uses. AnimateToTotalStars calls Refresh for the counts it passes through, so
 * markers change state as the count reaches them.
 */
#include "game/progression/missions/MilestoneBar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/missions/Counting.h"
#include "game/progression/missions/DailyMissionService.h"
#include "game/progression/missions/MilestoneMarker.h"

namespace fairgrove {

void MilestoneBar::Bind(DailyMissionService& newService) {
    // Dropping the old subscription first means that binding the same service again leaves one
    // handler, not two.
    if (service) service->MilestoneClaimed.Remove(this);
    service = &newService;
    BuildMarkers();
    service->MilestoneClaimed.Add(this, [this](int index, const MilestoneDefinition&) {
        // The list is empty under AutoFromSlider, and holds null for a milestone with no marker.
        if (index < std::ssize(markersByIndex) && markersByIndex[index]) markersByIndex[index]->SetClaimed();
    });
}

void MilestoneBar::BuildMarkers() {
    const auto& milestones = service->Milestones();
    markersByIndex.clear();
    // The last milestone sets the end of the bar, so the list has to be in ascending order of
    // stars.
    maxStars = milestones.empty() ? 100 : std::max(0, milestones.back().requiredStars);
    if (starsSlider) {
        starsSlider->minValue = 0;
        starsSlider->maxValue = static_cast<float>(maxStars);
    }
    if (placement == Placement::AutoFromSlider) return;

    auto byRequired = FindMarkersByStars();
    for (const auto& [stars, rewards] : milestones) {
        // A star count with no marker yields null here, which is still added so that index i stays
        // milestone i.
        MilestoneMarker* marker = markersByIndex.emplace_back(byRequired[stars]);
        if (!marker) {
            Log::Warning("No placed marker for {} stars.", stars);
            continue;
        }
        marker->SetLabel(std::to_string(stars));
        if (!rewards.empty()) marker->SetReward(rewards[0].type, rewards[0].amount);
    }
}

std::map<int, MilestoneMarker*> MilestoneBar::FindMarkersByStars() const {
    std::map<int, MilestoneMarker*> byRequired;
    for (MilestoneMarker* marker : markersRoot->GetAllInChildren<MilestoneMarker>()) {
        const std::string& name = marker->GetNode().name;
        if (marker->requiredStars <= 0) {
            Log::Warning("MilestoneMarker '{}' has no requiredStars set.", name);
            continue;
        }
        // The first marker found for a star count is kept; a later duplicate is set to locked but
        // gets no label or reward.
        if (!byRequired.try_emplace(marker->requiredStars, marker).second)
            Log::Warning("Duplicate marker for {} stars: '{}'", marker->requiredStars, name);
        marker->SetLocked();
    }
    return byRequired;
}

void MilestoneBar::Refresh(int total) {
    if (!service) return;
    const int stars = std::clamp(total, 0, maxStars);
    if (starsSlider) starsSlider->SetValueWithoutNotify(static_cast<float>(stars));
    if (starsText) starsText->text = std::to_string(stars);
    ShowMarkerStates(stars);
}

void MilestoneBar::ShowMarkerStates(int stars) {
    for (std::size_t i = 0; i < markersByIndex.size(); ++i) {
        MilestoneMarker* marker = markersByIndex[i];
        if (!marker) continue;
        // The service's claim wins over the count shown, so a claimed milestone looks claimed even
        // while the bar is still below it.
        if (service->IsMilestoneClaimed(i)) {
            marker->SetClaimed();
        } else {
            stars < marker->requiredStars ? marker->SetLocked() : marker->SetClaimable();
        }
    }
}

Routine MilestoneBar::AnimateToTotalStars(int from, int to, float duration) {
    from = std::clamp(from, 0, maxStars);
    to = std::clamp(to, 0, maxStars);
    const auto show = [this](int stars) { Refresh(stars); };
    // Compared after clamping: with a maximum of 100, going from 120 to 130 is 100 to 100 and
    // takes no time.
    const float seconds = from == to ? 0 : duration;
    co_await CountBetween(from, to, seconds, show);
}

}  // namespace fairgrove
