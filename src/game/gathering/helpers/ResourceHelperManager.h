#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "game/gathering/nodes/CollectibleKind.h"

namespace fairgrove {

class HelperAgent;

/// Starts and stops gatherers, and records when each one's hire ends. The park never calls RestoreAll, so a
/// hire does not outlast the run.
class ResourceHelperManager : public Component {
public:
    static constexpr std::string_view KEY_SESSIONS = "HELPER_SESSIONS_V1";

    struct HelperDefinition {
        std::string id;
        Ref<HelperAgent> instance;
        Ref<Node> spawnPoint;  ///< Its home.
        CollectibleKind allowedTypes = CollectibleKind::All;
    };
    using Definitions = std::vector<HelperDefinition>;

    struct Session {
        std::string id;
        std::string endIsoUtc;
        bool active = false;
        Vec3 home{0};
        JSON_FIELDS(id, endIsoUtc, active, home)
    };
    struct SessionWrapper {
        std::vector<Session> list;  ///< In the order in which the ids were first recorded.
        JSON_FIELDS(list)
    };

    enum class HelperResetReason { TimeUp, ManuallyStopped, LockedByLevel };

    static inline Ref<ResourceHelperManager> Instance;

    int unlockLevelExclusive = 1;
    Definitions helpers;

    /// Raised by ActivateHelper alone.
    Event<const std::string&, HelperAgent&> OnHelperStarted;
    Event<const std::string&, HelperAgent&, HelperResetReason> OnHelperReset;

    void ActivateHelpers(const Definitions& definitions, float minutes);
    void ActivateHelperByDef(const HelperDefinition& definition, double seconds);
    /// For a year, and without a record.
    void ActivateHelpersUnlimitedSession(const Definitions& definitions);
    /// One of its own helpers. A hire that is still running is extended.
    void ActivateHelper(const std::string& id, float minutes);
    void OnHelperTimeUp(HelperAgent& helper);

    void DeactivateHelper(const std::string& id);
    void DeactivateHelpers(const Definitions& definitions);
    void DeactivateAll() { DeactivateHelpers(helpers); }

    /// Resumes the saved hires of its own helpers.
    void RestoreAll();
    void OnPlayerLevelChanged(int level);
    bool IsUnlocked(int level) const { return level >= unlockLevelExclusive; }

private:
    void OnCreate() override;

    const HelperDefinition* FindDefinition(const std::string& id) const;
    const Session* FindSession(const std::string& id) const;
    /// False, with a warning, when the definition has no helper.
    bool Bind(const HelperDefinition& definition);
    void SendToWork(const HelperDefinition& definition, double seconds);
    void Deactivate(const HelperDefinition& definition);
    Vec3 GetHome(const HelperDefinition& definition) const;
    /// Until the recorded end, by the wall clock; never below 0.
    double SecondsLeft(const std::string& id) const;
    void SetSession(const Session& session);
    void RecordStart(const HelperDefinition& definition, double seconds);
    void RecordEnd(const HelperDefinition& definition);
    void SaveAll() const;

    SessionWrapper sessions;
};

}  // namespace fairgrove
