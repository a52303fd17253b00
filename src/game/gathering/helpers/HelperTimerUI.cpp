/*
 * Each frame reads the gatherer's remaining time, decides whether the label is visible and keeps
 * its text current.
 */
#include "game/gathering/helpers/HelperTimerUI.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/gathering/helpers/HelperAgent.h"

namespace fairgrove {

void HelperTimerUI::OnCreate() {
    if (!helper) helper = GetNode().GetInParents<HelperAgent>();
}

void HelperTimerUI::OnUpdate() {
    if (!helper || !label) return;
    const double left = helper->TimeLeft();
    label->GetNode().SetActive(!helper->hideTimer && (!hideWhenInactive || left > 0.01));
    const int seconds = CeilToInt(left);
    // The text is rebuilt only when the rounded-up second changes: 61.2 left becomes 62, shown as
    // 01:02.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        label->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    }
}

}  // namespace fairgrove
