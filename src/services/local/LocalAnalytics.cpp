/*
 * Writes the session start and each design event to the ReportFile.
 */
#include "services/local/LocalAnalytics.h"

#include "engine/core/Json.h"
#include "services/local/ReportFile.h"

namespace fairgrove {
namespace {

struct DesignEvent {
    std::string name;
    std::optional<float> value;

    JSON_FIELDS(name, value)
};

}  // namespace

void LocalAnalytics::Initialize() { ReportFile::Write("session", "{}"); }

void LocalAnalytics::NewDesignEvent(std::string_view name, std::optional<float> value) {
    // The name is copied because DesignEvent owns its string, while the view only borrows one.
    ReportFile::Write("design", ToJson(DesignEvent{std::string(name), value}));
}

}  // namespace fairgrove
