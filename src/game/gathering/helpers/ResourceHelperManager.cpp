/*
 * Keeps a session for each gatherer id, with its end as wall-clock time, and saves the list so
 * that a timed hire outlasts a restart. A timed start binds the gatherer to this manager, records
 * the session and sends it to work from its home. The gatherer counts its own time and reports
 * through OnHelperTimeUp, whereas Deactivate ends the work and raises the reset event itself.
 * RestoreAll holds the saved ends against the clock and resumes or closes each session.
 */
#include "game/gathering/helpers/ResourceHelperManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/App.h"
#include "engine/storage/Prefs.h"
#include "game/gathering/helpers/HelperAgent.h"

namespace fairgrove {
namespace {

constexpr double kYear = 365 * 24 * 60 * 60;

}  // namespace

void ResourceHelperManager::OnCreate() { BecomePersistentInstance(this, Instance); }

const ResourceHelperManager::HelperDefinition* ResourceHelperManager::FindDefinition(
    const std::string& id) const {
    const auto found = std::ranges::find(helpers, id, &HelperDefinition::id);
    return found == helpers.end() ? nullptr : &*found;
}

// The pointer leads into the session list, which SetSession may extend, so it must not be kept
// across such a call.
const ResourceHelperManager::Session* ResourceHelperManager::FindSession(const std::string& id) const {
    const auto found = std::ranges::find(sessions.list, id, &Session::id);
    return found == sessions.list.end() ? nullptr : &*found;
}

bool ResourceHelperManager::Bind(const HelperDefinition& definition) {
    if (!definition.instance) {
        Log::Warning("[Helpers] Missing instance for id={}", definition.id);
        return false;
    }
    // WorkLoop chooses nodes by the allowed types and reports its end to the manager, so both must
    // be set before Begin.
    definition.instance->AttachManager(*this);
    definition.instance->SetHelperIdentity(definition.id, definition.allowedTypes);
    return true;
}

// Without a spawn point, the recorded home goes before the current position, because a gatherer at
// work has wandered off from where it started.
Vec3 ResourceHelperManager::GetHome(const HelperDefinition& definition) const {
    if (definition.spawnPoint) return definition.spawnPoint->Position();
    if (const Session* session = FindSession(definition.id)) return session->home;
    return definition.instance ? definition.instance->GetNode().Position() : Vec3(0);
}

double ResourceHelperManager::SecondsLeft(const std::string& id) const {
    const Session* session = FindSession(id);
    const auto end = session ? WallClock::ParseIso(session->endIsoUtc) : std::nullopt;
    // An end already past gives 0, as do an unknown id and a time that cannot be parsed.
    return end ? std::max(0.0, *end - WallClock::Now()) : 0;
}

void ResourceHelperManager::SetSession(const Session& session) {
    const auto found = std::ranges::find(sessions.list, session.id, &Session::id);
    (found == sessions.list.end() ? sessions.list.emplace_back() : *found) = session;
}

void ResourceHelperManager::RecordStart(const HelperDefinition& definition, double seconds) {
    SetSession({definition.id, WallClock::ToIso(WallClock::Now() + seconds), true, GetHome(definition)});
}

void ResourceHelperManager::RecordEnd(const HelperDefinition& definition) {
    // An end of now leaves no seconds over for a later ActivateHelper to add.
    SetSession({definition.id, WallClock::ToIso(WallClock::Now()), false, GetHome(definition)});
}

void ResourceHelperManager::SaveAll() const { Prefs::SaveRecord(KEY_SESSIONS, sessions); }

// Needs a definition that Bind has accepted, as the instance is used unchecked. The gatherer goes
// home before it begins, so that it picks its first node from there.
void ResourceHelperManager::SendToWork(const HelperDefinition& definition, double seconds) {
    definition.instance->GetNode().SetActive(true);
    definition.instance->ResetToHome(GetHome(definition));
    definition.instance->Begin(seconds);
}

void ResourceHelperManager::ActivateHelpers(const Definitions& definitions, float minutes) {
    for (const HelperDefinition& definition : definitions) ActivateHelperByDef(definition, minutes * 60.0);
}

void ResourceHelperManager::ActivateHelperByDef(const HelperDefinition& definition, double seconds) {
    if (!Bind(definition)) return;
    RecordStart(definition, seconds);
    SendToWork(definition, seconds);
    SaveAll();
}

void ResourceHelperManager::ActivateHelpersUnlimitedSession(const Definitions& definitions) {
    for (const HelperDefinition& definition : definitions) {
        // Nothing is recorded here, so RestoreAll has no year-long session to resume after a
        // restart.
        if (Bind(definition)) SendToWork(definition, kYear);
    }
}

void ResourceHelperManager::ActivateHelper(const std::string& id, float minutes) {
    const HelperDefinition* definition = FindDefinition(id);
    if (!definition) return Log::Warning("No HelperDefinition for id={}", id);
    if (!Bind(*definition)) return;
    // Tested before the start, because SendToWork would switch a locked gatherer's node on.
    if (!definition->instance->GetNode().IsActive())
        return Log::Info("[Helpers] '{}' is locked; activation ignored.", id);
    // ActivateHelperByDef replaces the time left, so the rest is added in here: 90 seconds left
    // and 2 more minutes make 210.
    ActivateHelperByDef(*definition, SecondsLeft(id) + minutes * 60.0);
    OnHelperStarted.Raise(id, *definition->instance);
}

void ResourceHelperManager::OnHelperTimeUp(HelperAgent& helper) {
    const std::string id = helper.HelperId();
    const HelperDefinition* definition = FindDefinition(id);
    SetSession({id, WallClock::ToIso(WallClock::Now()), false, definition ? GetHome(*definition) : Vec3(0)});
    // Saved before the event, since a listener may hire the gatherer again at once and that newer
    // record must be written last.
    SaveAll();
    OnHelperReset.Raise(id, helper, HelperResetReason::TimeUp);
}

void ResourceHelperManager::Deactivate(const HelperDefinition& definition) {
    if (!definition.instance) return;
    definition.instance->EndNow();
    RecordEnd(definition);
    SaveAll();
    OnHelperReset.Raise(definition.id, *definition.instance, HelperResetReason::ManuallyStopped);
}

void ResourceHelperManager::DeactivateHelper(const std::string& id) {
    if (const HelperDefinition* definition = FindDefinition(id)) Deactivate(*definition);
}

void ResourceHelperManager::DeactivateHelpers(const Definitions& definitions) {
    for (const HelperDefinition& definition : definitions) Deactivate(definition);
}

void ResourceHelperManager::RestoreAll() {
    const SessionWrapper saved = Prefs::GetRecord<SessionWrapper>(KEY_SESSIONS).value_or(SessionWrapper());
    sessions = {};
    // Adding the records one by one leaves a single session for each id; of duplicates, the later
    // one wins.
    for (const Session& session : saved.list) SetSession(session);

    for (const HelperDefinition& definition : helpers) {
        if (!definition.instance || !Bind(definition)) continue;
        const bool shown = definition.instance->GetNode().IsActive();
        // Time runs on while the game is closed: a 10-minute hire that spent 4 of them closed
        // resumes with 6.
        const double left = SecondsLeft(definition.id);
        // The order matters: time left above 0 proves that a session exists, so the result of
        // FindSession can be dereferenced.
        if (shown && left > 0 && FindSession(definition.id)->active) {
            SendToWork(definition, left);
            continue;
        }
        if (shown) definition.instance->GoIdleAtHome();
        RecordEnd(definition);
    }
    SaveAll();
}

void ResourceHelperManager::OnPlayerLevelChanged(int level) {
    for (const HelperDefinition& definition : helpers) {
        if (!definition.instance || !Bind(definition)) continue;
        HelperAgent& helper = *definition.instance;
        helper.GoIdleAtHome();
        helper.GetNode().SetActive(IsUnlocked(level));
        if (IsUnlocked(level)) continue;
        RecordEnd(definition);
        // Raised for each bound gatherer that the new level leaves locked, whether or not it was
        // working.
        OnHelperReset.Raise(definition.id, helper, HelperResetReason::LockedByLevel);
    }
    SaveAll();
}

}  // namespace fairgrove
