#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class DailyMissionService;
class MilestoneMarker;
class Slider;
class Text;

/// The star bar of the missions panel: from no stars to the last milestone, with a marker for each.
class MilestoneBar : public Component {
public:
    enum class Placement {
        ManualFixed,     ///< The markers are in the layout already.
        AutoFromSlider,  ///< No markers.
    };

    Placement placement = Placement::ManualFixed;
    Slider* starsSlider = nullptr;
    Text* starsText = nullptr;
    Node* markersRoot = nullptr;

    void Bind(DailyMissionService& newService);
    /// The value to count up from.
    void Prime(int stars) { Refresh(stars); }
    void Refresh(int total);
    Routine AnimateToTotalStars(int from, int to, float duration = 0.45f);
    void CancelAnimationSafe() { StopAllRoutines(); }

private:
    void BuildMarkers();
    std::map<int, MilestoneMarker*> FindMarkersByStars() const;
    void ShowMarkerStates(int stars);

    std::vector<MilestoneMarker*> markersByIndex;  ///< Null for a milestone without one.
    Ref<DailyMissionService> service;
    int maxStars = 0;
};

}  // namespace fairgrove
