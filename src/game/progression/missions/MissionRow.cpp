/*
 * Draws one mission's title, count, bar and badges. Refresh and AnimateTo both go through
 * SetInstant, which settles the badges, while ShowCount changes just the bar and its text and so
 * serves for the steps of an animation.
 */
#include "game/progression/missions/MissionRow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/missions/Counting.h"

namespace fairgrove {

void MissionRow::Bind(int missionIndex, const MissionDefinition& mission, const MissionProgress& progress) {
    index = missionIndex;
    if (starsText) starsText->text = std::to_string(mission.starsOnComplete);
    Refresh(mission, progress);
}

void MissionRow::Refresh(const MissionDefinition& mission, const MissionProgress& progress) {
    SetInstant(mission, progress.current, mission.targetCount, progress.completed);
}

void MissionRow::SetInstant(const MissionDefinition& mission, int count, int target, bool completed) {
    // At least 1, because ShowCount divides by it. A count of 7 with a target of 5 shows 5/5 and
    // the completed badge.
    target = std::max(1, target);
    title->text = mission.title;
    ShowCount(std::clamp(count, 0, target), target);
    completedBadge->SetActive(completed || count >= target);
    inProgressBadge->SetActive(!completedBadge->IsActive());
}

void MissionRow::ShowCount(int count, int target) {
    progressBar->SetValueWithoutNotify(1.0f * count / target);
    progressText->text = fmt::format("{}/{}", count, target);
}

Routine MissionRow::AnimateTo(MissionDefinition mission, int from, int to, int target, float duration) {
    target = std::max(1, target);
    // Sets the title and the final badges first; the count then runs from the old value beneath
    // them.
    SetInstant(mission, to, target);
    const auto show = [this, target](int count) { ShowCount(count, target); };
    co_await CountBetween(std::clamp(from, 0, target), std::clamp(to, 0, target), duration, show);
}

Routine MissionRow::PulseProgress(float scale, float duration) {
    Node& bar = progressBar->GetNode();
    const Vec3 rest = bar.LocalScale();
    for (float t = 0; t < 2 * duration; t += Time::UnscaledDelta()) {
        // The factor goes from 1 to scale and back: with the defaults it is 1.025 at 0.06 seconds
        // and 1.05 at 0.12.
        bar.SetLocalScale(rest * glm::mix(scale, 1.0f, std::abs(t / duration - 1)));
        co_await NextFrame();
    }
    // The last step rarely lands exactly on the end, so the resting scale is put back.
    bar.SetLocalScale(rest);
}

}  // namespace fairgrove
