#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class Text;

/// The guide: a figure that stands by the current task's place and says what to do there.
class NPCTaskSystem : public Component {
public:
    /// The entry for the moment between building the first ride and the next task.
    static constexpr std::string_view kAfterBoatRideBuild = "after_boat_ride_build";

    struct TaskEntry {
        std::string taskId;
        Node* point = nullptr;  ///< Where the figure stands and how it is turned.
        std::string dialogue;
    };

    Node* npc = nullptr;
    Text* dialogueUI = nullptr;
    std::vector<TaskEntry> tasks;  ///< The first entry of an id counts.

    /// Hides the figure, with a warning, and returns false when it cannot show that entry.
    bool ShowTask(std::string_view taskId);
    void Hide();

private:
    void OnCreate() override { Hide(); }
    bool Refuse(std::string_view reason);
};

}  // namespace fairgrove
