#pragma once

#include "engine/core/Json.h"
#include "game/attractions/queues/IQueueProvider.h"
#include "game/gathering/converters/Machine.h"

namespace fairgrove {

/// A machine paced by visitors: tokens buy games, the head of its line plays one, and each yields a ticket.
class ArcadeMachineController : public Machine, public IQueueProvider {
public:
    static constexpr char SaveKeyPrefix[] = "arcade_state_";

    struct ArcadeRuntimeState {
        std::string id;
        bool running = false;        ///< A game was under way.
        int totalToProduce = 0;      ///< Games of the last purchase, and those it found unplayed.
        int totalProducedSoFar = 0;  ///< How many of them have yielded their ticket.
        int waitingOnTable = 0;      ///< The overflow included.
        int offlineDue = 0;          ///< Games that ended while the app was closed; their ticket is owed.
        float currRemainingSeconds = 0;
        std::int64_t startUnix = 0;

        JSON_FIELDS(id, running, totalToProduce, totalProducedSoFar, waitingOnTable, offlineDue,
                    currRemainingSeconds, startUnix)
    };

    int arcadeID = 0;
    std::string arcadeName;
    int maxQueue = 0;
    QueueManager* queueManager = nullptr;
    Template ticketTemplate;

    /// Whether a visitor stands at the head of the line.
    bool IsHeadReady() const { return IsVisitorStandingOnQueuePoint(queueManager->PeekFirst()); }
    /// False for null.
    static bool IsVisitorStandingOnQueuePoint(const VisitorAgent* visitor);
    bool HasWorkPlanned() const { return GamesLeft() > 0; }
    /// Ends the game being played. The rest are left to the next visitors.
    void CompleteCurrentVisitor();
    /// Yields the ticket of every game that is paid for, sending a visitor away for each while there are any.
    void CompleteAllRemaining();
    /// Gives every game that is still to start its full length, even one that a restart cut short, and closes
    /// the purchase after the last.
    void PlayFixedLengthGames();

    void UpdateTask() override;
    bool IsReadyToStart() const override { return IsHeadReady(); }
    void FinishNow() override { CompleteCurrentVisitor(); }
    bool IsAvailable() const override { return !IsConverting() && state.totalToProduce == 0; }

    int GetID() const override { return arcadeID; }
    std::string GetName() const override { return arcadeName; }
    QueueManager& Line() const override { return *queueManager; }

private:
    void LoadAndResume() override;
    void Begin(int units) override;
    void OnCollected(int /*units*/) override { Save(); }
    const Template& OutputTemplate() const override { return ticketTemplate; }

    void Register();
    void StartHeadCheck();
    void CheckHeadAtStart();
    void CatchUp();
    void KickOffIn(float seconds);
    void TryKickoff();
    void PayOwedTickets();
    void StartGame();
    void EndGames(int count);
    void FinishAll();
    void ForgetGame();
    void Yield(int games);
    void SendHeadAway();
    void Save();
    int GamesLeft() const { return state.totalToProduce - state.totalProducedSoFar; }

    ArcadeRuntimeState state;
    RoutineHandle game, kickoff, headCheck;
    bool fixedLength = false;
};

}  // namespace fairgrove
