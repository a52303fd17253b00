/*
 * Sells games for tokens and hands out one ticket per game, at the pace of the visitors in the
 * line. Begin adds a purchase to the totals, then TryKickoff pays what is owed and starts a game
 * once a visitor stands at the head, or tries again later. StartGame sets a timer that ends in
 * EndGames, which yields the ticket, sends the visitor away and schedules the next TryKickoff. The
 * record in `state` is saved at these steps, so that LoadAndResume can pick up a game cut short by
 * closing the app.
 */
#include "game/gathering/converters/ArcadeMachineController.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "game/attractions/queues/RidesAndStallsManager.h"
#include "game/entrance/gates/TicketCounterSpawner.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/gathering/converters/UIConverterController.h"
#include "game/progression/tasks/TaskManager.h"

namespace fairgrove {
namespace {

constexpr float kHeadCheckInterval = 0.25f, kBetweenGames = 0.25f, kRetryInterval = 1;
constexpr float kUsualPatience = -1;

}  // namespace

bool ArcadeMachineController::IsVisitorStandingOnQueuePoint(const VisitorAgent* visitor) {
    return visitor && QueueManager::IsVisitorAtQueuePosition(*visitor);
}

void ArcadeMachineController::UpdateTask() {
    if (convertedResource != ResourceType::Tickets) return;
    Installer().taskManager->Report(TaskIds::UnlockTicketingArcadeMachine);
}

void ArcadeMachineController::Register() {
    Installer().rideAndStallManager->Register(arcadeName, arcadeID, *this);
    queueManager->GenerateQueuePositions(maxQueue, arcadeName, true);
    StartHeadCheck();
}

// The former check is stopped first, so a restart from FinishAll does not leave two of them
// running.
void ArcadeMachineController::StartHeadCheck() {
    headCheck.Stop();
    headCheck = InvokeRepeating(0, kHeadCheckInterval, [this] { CheckHeadAtStart(); });
}

// Polls until a visitor is ready, starts that visitor's waiting mood once, then stops itself.
// StartGame resets the mood.
void ArcadeMachineController::CheckHeadAtStart() {
    if (IsConverting() || !IsHeadReady()) return;
    queueManager->PeekFirst()->StartHeadWaitMood(kUsualPatience);
    headCheck.Stop();
}

void ArcadeMachineController::LoadAndResume() {
    Register();
    state = Prefs::GetRecord<ArcadeRuntimeState>(SaveKeyPrefix + UniqueId()).value_or(ArcadeRuntimeState());
    // The record may be missing or hold odd numbers. The total is made non-negative before it
    // serves as the upper bound of the clamp, and owed games are limited to those left, so paying
    // them cannot push the produced count past the total.
    state.id = UniqueId();
    state.totalToProduce = std::max(0, state.totalToProduce);
    state.totalProducedSoFar = std::clamp(state.totalProducedSoFar, 0, state.totalToProduce);
    // Must come before Save, which overwrites waitingOnTable with what the table holds.
    Stack(state.waitingOnTable);
    if (state.running) CatchUp();
    state.offlineDue = std::clamp(state.offlineDue, 0, GamesLeft());
    Save();
    TryKickoff();
}

/// The visitor who was playing is gone: the next one plays the rest of the game, or is handed its ticket.
/// What is left is counted from now on, so that the next opening does not take the same absence off again.
void ArcadeMachineController::CatchUp() {
    // With 30 seconds remaining, an absence of 12 leaves 18 to play, while one of 40 leaves
    // nothing and adds one owed ticket. However long the absence, it ends only the one game that
    // was under way.
    const double left = state.currRemainingSeconds - SecondsSince(state.startUnix);
    if (state.currRemainingSeconds > 0 && left <= 0) state.offlineDue = SaturatingAdd(state.offlineDue, 1);
    state.currRemainingSeconds = static_cast<float>(std::max(0.0, left));
    state.running = left > 0;
    if (state.running) state.startUnix = WallClock::NowUnix();
}

// With 5 games bought and 3 played, buying 4 more gives a total of 6 and a produced count of 0.
void ArcadeMachineController::Begin(int units) {
    headCheck.Stop();
    // A game whose ticket is owed is among those left, so it carries over with them.
    state.totalToProduce = SaturatingAdd(GamesLeft(), units);
    state.totalProducedSoFar = 0;
    ForgetGame();
    TryKickoff();
}

void ArcadeMachineController::KickOffIn(float seconds) {
    kickoff.Stop();
    kickoff = Invoke(seconds, [this] { TryKickoff(); });
}

// Does nothing during a game, so a late retry is harmless. Owed games still count as left, so the
// retry also comes round for tickets that found no visitor to take them.
void ArcadeMachineController::TryKickoff() {
    if (IsConverting()) return;
    PayOwedTickets();
    if (HasWorkPlanned()) return IsHeadReady() ? StartGame() : KickOffIn(kRetryInterval);
    if (fixedLength) FinishAll();
}

// A game already under way keeps its timer; the flag then applies from the next kickoff on.
void ArcadeMachineController::PlayFixedLengthGames() {
    if (!HasWorkPlanned()) return;
    fixedLength = true;
    TryKickoff();
}

// Clearing both totals is what makes IsAvailable true again; ForgetGame then saves them.
void ArcadeMachineController::FinishAll() {
    fixedLength = false;
    uiConverterController->OnBatchComplete();
    state.totalToProduce = state.totalProducedSoFar = 0;
    ForgetGame();
    StartHeadCheck();
}

// Stops as soon as the next visitor is not yet in place. Saving after each ticket keeps one that
// was handed out from being owed again after a restart.
void ArcadeMachineController::PayOwedTickets() {
    while (state.offlineDue > 0 && IsHeadReady()) {
        --state.offlineDue;
        Yield(1);
        Save();
    }
}

// Expects a ready head, which TryKickoff has just checked. A new game has 0 seconds remaining,
// which Plausible turns into the full time; a resumed one with 18 left plays 18.
void ArcadeMachineController::StartGame() {
    const float seconds = fixedLength ? TimePerBatch() : Plausible(state.currRemainingSeconds);
    SetConverting(true);
    ShowTimer(seconds, GamesLeft());
    VisitorAgent& visitor = *queueManager->PeekFirst();
    visitor.ResetHeadWaitMood();
    visitor.PlayUpper("PlayingGame");

    // CatchUp works out the time left from these two values, so they are saved together as the
    // game starts.
    state.currRemainingSeconds = seconds;
    state.running = true;
    state.startUnix = WallClock::NowUnix();
    Save();
    game = Invoke(seconds, [this] { EndGames(1); });
}

void ArcadeMachineController::CompleteCurrentVisitor() {
    if (IsConverting()) EndGames(1);
}

void ArcadeMachineController::CompleteAllRemaining() {
    // Owed games are among GamesLeft and get their tickets below; keeping the debt would pay them
    // twice.
    state.offlineDue = 0;
    if (HasWorkPlanned()) EndGames(GamesLeft());
}

void ArcadeMachineController::EndGames(int count) {
    // When a game is ended early, its timer is still pending and would otherwise end a later game.
    game.Stop();
    Yield(count);
    SetConverting(false);
    uiConverterController->OnBatchComplete();
    ForgetGame();
    KickOffIn(kBetweenGames);
}

void ArcadeMachineController::ForgetGame() {
    state.running = false;
    state.currRemainingSeconds = 0;
    state.startUnix = 0;
    Save();
}

// Tickets do not depend on visitors: 4 games with 2 visitors in line stack 4 tickets and send both
// away. Callers save afterwards.
void ArcadeMachineController::Yield(int games) {
    Stack(games);
    state.totalProducedSoFar += games;
    for (int i = 0; i < games && queueManager->PeekFirst(); ++i) SendHeadAway();
}

void ArcadeMachineController::SendHeadAway() {
    VisitorAgent& visitor = *queueManager->PeekFirst();
    visitor.PlayUpper("Empty");
    visitor.MoveToExitPoint(Installer().ticketCounterSpawner->parkExitPoint, false);
    queueManager->Dequeue();
    queueManager->RepositionQueue();
}

void ArcadeMachineController::Save() {
    state.waitingOnTable = table.Count();
    // The id is empty until LoadAndResume has set it, so nothing is written over the saved record
    // before it has been read.
    if (!state.id.empty()) Prefs::SaveRecord(SaveKeyPrefix + state.id, state);
}

}  // namespace fairgrove
