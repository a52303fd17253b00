/*
 * Keeps the money and the notes that show it as two separate things. AddMoney adds to the total
 * and lays one note per call, whatever the amount, until the stack is full; after that the label
 * shows the total. CollectAll and ResetPile both finish in Empty, which clears the two together.
 */
#include "game/entrance/cash/TicketCashPile.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/App.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/entrance/cash/CashPool.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/sound/SoundManager.h"

namespace fairgrove {

void TicketCashPile::AddMoney(int amount) {
    // Stops at the limit of int instead of wrapping round to a negative total.
    totalAmount = SaturatingAdd(totalAmount, amount);
    TotalCashCount() < maxVisualNotes ? SpawnAnimatedCash() : UpdateAmountLabel();
}

void TicketCashPile::SpawnAnimatedCash() {
    CollectableCash& note = pool->GetCash(animateStartPoint->Position());
    note.GetNode().SetParent(*pilePoint);
    tween::Move(note.GetNode(), GetNextPilePosition(), animationDuration);
    // Comes after the position is worked out, because GetNextPilePosition takes the current count
    // as the new note's index.
    activeCashList.push_back(&note);
}

Vec3 TicketCashPile::GetNextPilePosition() const {
    // Fills a layer row by row, then starts the next one up. In a 2 by 2 grid with 6 notes down,
    // slot is 2 and cell is (0, 1, 1), so the default spacing gives an offset of (0, 0.1, 0.1).
    // Both grid sizes must be above zero.
    const int layerSize = gridWidth * gridLength, slot = TotalCashCount() % layerSize;
    const Vec3 cell(slot % gridWidth, TotalCashCount() / layerSize, slot / gridWidth);
    return pilePoint->Position() + cell * Vec3(xSpacing, heightStep, zSpacing);
}

void TicketCashPile::SpawnGem() {
    Node& gem = App::Current().Scene().Instantiate(gemTemplate, animateStartPoint->GetPose());
    Collider* pickup = gem.Get<Collider>();
    // Off during the flight, so that the gem cannot be picked up before it lands.
    pickup->SetEnabled(false);
    tween::Move(gem, gemParentTrandform->Position(), animationDuration).OnComplete(pickup, [pickup] {
        pickup->SetEnabled(true);
    });
}

void TicketCashPile::CollectAll(const Node* playerTarget) {
    constexpr float kStagger = 0.015f, kSpeed = 2;
    // The trigger's repeated polls usually end here, as Empty has cleared the list.
    if (activeCashList.empty() || totalAmount <= 0) return;
    if (!playerTarget) return Log::Warning("CollectAll: playerTarget is null");

    for (int i = 0; CollectableCash * note : activeCashList)
        note->AnimateToPlayer(
            playerTarget, [this, note] { pool->ReturnCash(*note); }, kStagger * i++, kSpeed, false);
    Wallet().Add(ResourceType::Coin, totalAmount);
    SoundManager::Play("cash");
    Log::Info("Total Amount collected is {}", totalAmount);
    // Must follow the credit, since it zeroes the total. Notes still in flight leave the list now,
    // but each callback holds its own note and returns it to the pool.
    Empty();
}

void TicketCashPile::ResetPile() {
    // Returns the notes without crediting the wallet.
    for (CollectableCash* note : activeCashList) pool->ReturnCash(*note);
    Empty();
}

void TicketCashPile::Empty() {
    activeCashList.clear();
    totalAmount = 0;
    UpdateAmountLabel();
}

std::string TicketCashPile::Abbreviate(std::int64_t n) { return Abbreviated(n, 'K'); }

void TicketCashPile::UpdateAmountLabel() {
    if (!amountLabel) return;
    amountLabel->text = totalAmount <= 0 ? ""
                        : abbreviate     ? Abbreviate(totalAmount)
                                         : std::to_string(totalAmount);
    amountLabel->GetNode().SetActive(totalAmount > 0);
}

void TicketCashPile::OnLateUpdate() {
    if (!amountLabel || !amountLabel->GetNode().IsActive()) return;
    Node& label = amountLabel->GetNode();
    label.SetPosition(pilePoint->Position() + amountLabelOffset);
    if (!faceCamera || !Camera::Main()) return;
    // Points from the camera to the label, so the label's forward axis faces away from the viewer.
    const Vec3 sight = label.Position() - Camera::Main()->GetNode().Position();
    const Vec3 away = yawOnly ? Flat(sight) : sight;
    // A direction of almost no length gives no rotation, as when yawOnly is set and the camera is
    // straight above.
    if (LengthSquared(away) > 1e-6f) label.SetRotation(LookRotation(away));
}

}  // namespace fairgrove
