#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fairgrove {

class CashPool;
class CollectableCash;
class Text;

/// Earnings that lie as a stack of notes until the player collects them. They are not saved.
class TicketCashPile : public Component {
public:
    CashPool* pool = nullptr;
    Node* pilePoint = nullptr;          ///< The corner of the stack.
    Node* animateStartPoint = nullptr;  ///< Where notes and gems fly in from.
    float animationDuration = 0.5f;
    int gridWidth = 2, gridLength = 2;
    float xSpacing = 0.35f, zSpacing = 0.1f, heightStep = 0.1f;  ///< Along the world's axes.
    int maxVisualNotes = 36;

    /// Shows the amount once the stack can grow no more. Its node is a world canvas of its own.
    Text* amountLabel = nullptr;
    Vec3 amountLabelOffset{1, 2, 0};
    bool abbreviate = true;
    bool faceCamera = true;
    bool yawOnly = true;

    Template gemTemplate;
    Node* gemParentTrandform = nullptr;  ///< Where gems land.

    void AddMoney(int amount);
    /// Drops a VIP's gem beside the pile.
    void SpawnGem();
    /// Credits the wallet at once; the notes fly after it.
    void CollectAll(const Node* playerTarget);
    void ResetPile();
    int TotalAmount() const { return totalAmount; }
    int TotalCashCount() const { return static_cast<int>(activeCashList.size()); }
    Vec3 GetNextPilePosition() const;
    static std::string Abbreviate(std::int64_t n);

private:
    void OnCreate() override { UpdateAmountLabel(); }
    void OnLateUpdate() override;
    void SpawnAnimatedCash();
    void UpdateAmountLabel();
    void Empty();

    int totalAmount = 0;
    std::vector<CollectableCash*> activeCashList;
};

}  // namespace fairgrove
