/*
 * Presents a level-up that is already settled. BeginSequence resets the shell, starts the box clip
 * and hands over to RunLevelUpFlow, which waits for _boxOpened, runs the ring through each level,
 * flies the reward tiles in and then unlocks the collect button; Close fades the window out and
 * returns to play. The tiles come from a pool built in OnCreate: PlaceTiles takes them, FlyTile
 * moves them and ReleaseTiles gives them back. PrepareShell must come before anything else is
 * started, because it stops the routines and tweens of the presentation before.
 */
#include "game/progression/levels/XPUIController.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/boot/EventManager.h"
#include "game/foundation/boot/GameInstaller.h"
#include "game/foundation/hud/GamePlayUI.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/utilities/HelperFunctions.h"
#include "game/gathering/player/PlayerController.h"
#include "game/monetisation/ads/AdConfiguration.h"
#include "services/Analytics.h"

namespace fairgrove {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kRingRunUp = 300;  ///< The ring starts this much XP short, so that it is seen to fill.

float LevelFraction(int level, int xp) {
    const XPDataSO& table = *Saved().xPDataSO;
    // Pulls a level outside the table to its first or last entry. With 100 XP of 400 the result is
    // 0.25; a cost below 1 counts as 1, so that nothing is divided by zero.
    const XPData* entry = table.GetLevelEntry(std::max(1, std::min(level, table.GetMaxLevel())));
    return entry ? Clamp01(1.0f * xp / std::max(1, entry->cumulativeXP)) : 0;
}

}  // namespace

void XPUIController::OnCreate() {
    for (const auto& [key, sprite] : featureSprites) {
        // Entries without a sprite or a key are left out, and of two equal keys the first one
        // stays.
        if (sprite && !IsBlank(key)) _featureMap.try_emplace(ToLower(Trim(key)), sprite);
    }
    for (int i = 0; i < poolSize; ++i)
        _pool.push_back(gridRoot->GetNode().Build(rewardItemTemplate).Get<XPRewardItem>());
    collectButton->onClick.Add(this, [this] { Close(); });
}

void XPUIController::OnEnable() {
    EventManager::StartListening(EventsName::OnUpdatePlayerData, this, [this] { UpdateUI(); });
}

void XPUIController::OnDisable() {
    EventManager::StopListening(EventsName::OnUpdatePlayerData, this);
    closing.Kill();
}

void XPUIController::Show() {
    Window::Show();
    if (PlayerController* player = Installer().GetPlayer()) player->HardStop();
    if (AdConfiguration::instance) AdConfiguration::instance->HideBanner();
    SendDesignEvent("XP Level Completed");
    LogOpened();
}

void XPUIController::Hide() {
    Window::Hide();
    LogHidden();
}

void XPUIController::UpdateUI() {
    cashText->text = HelperFunctions::FormatNumber(SavedPlayer().coins);
    gemsText->text = HelperFunctions::FormatNumber(SavedPlayer().gems);
}

void XPUIController::BeginSequence(int prevLevel, int prevXP, int newLevel, int newXP) {
    collectButton->interactable = false;
    PrepareShell();
    PlayBoxOpen();
    ShowLevel(prevLevel);
    Log::Info("Previous XP is {}", prevXP);
    // With 450 XP of 600 the ring starts at 150, a quarter full; with 300 XP or less it starts
    // empty, because LevelFraction clamps the result.
    SetRing(LevelFraction(prevLevel, prevXP - kRingRunUp));
    Start(RunLevelUpFlow(prevLevel, newLevel, newXP));
}

void XPUIController::ShowPanel(const std::vector<RewardData>& rewards) {
    PrepareShell();
    PlaceTiles(rewards);
    for (std::size_t i = 0; i < _active.size(); ++i) FlyTile(i);
    collectButton->interactable = true;
}

void XPUIController::PrepareShell() {
    StopAllRoutines();
    ReleaseTiles();
    KillShellTweens();
    panel->GetNode().SetActive(true);
    panel->alpha = 0;
    content->SetLocalScale(0.85f);
    tween::Fade(*panel, 1, kFadeSeconds);
    tween::Scale(*content, 1, 0.25f).SetEase(Ease::OutBack);
}

// A fade-out still under way would otherwise complete over a new presentation, release its tiles
// and return to play.
void XPUIController::KillShellTweens() {
    closing.Kill();
    tween::Kill(*panel);
    tween::Kill(*content);
}

void XPUIController::Close() {
    KillShellTweens();
    closing = tween::Sequence(*this)
                  .Append(tween::Fade(*panel, 0, kFadeSeconds))
                  .Join(tween::Scale(*content, 0.9f, kFadeSeconds).SetEase(Ease::InSine))
                  .OnComplete(this, [this] {
                      ReleaseTiles();
                      GamePlayUI::ReturnToPlay();
                  });
}

void XPUIController::PlayBoxOpen() {
    // The box counts as open until a clip is certain to play, so that a missing animation or clip
    // cannot hold up RunLevelUpFlow.
    _boxOpened = true;
    if (!boxAnimation)
        return Log::Warning("XPUIController: No animation is assigned to the box; continuing without it.");
    const std::string& clip = boxAnimation->HasClip(boxOpenClip) ? boxOpenClip : boxAnimation->DefaultClip();
    if (clip.empty()) return Log::Warning("XPUIController: No valid clip to play; continuing.");
    // Must be cleared before Play, or an event raised during that call would be lost and the flow
    // would keep waiting.
    _boxOpened = false;
    boxAnimation->SetEnabled(true);
    boxAnimation->Play(clip);
    if (!boxUsesAnimationEvent) Start(WaitForBoxClip());
}

Routine XPUIController::WaitForBoxClip() {
    while (boxAnimation->IsPlaying()) co_await NextFrame();
    OnBoxOpened();
}

Routine XPUIController::RunLevelUpFlow(int prevLevel, int newLevel, int newXP) {
    while (!_boxOpened) co_await NextFrame();
    co_await Seconds(0.25f);
    co_await AnimateXPProgression(prevLevel, newLevel, newXP);
    ShowLevel(newLevel);
    // A level's rewards stand in the entry of the level left for it, the same one that
    // SpendXPOnLevels pays from: reaching level 5 shows entry 4.
    co_await SpawnRewardsSequential(BuildRewards(Saved().xPDataSO->GetLevelEntry(newLevel - 1)));
    collectButton->interactable = true;
}

// From level 3 to 5 the ring fills up twice, showing 4 and then 5 and starting again at zero each
// time, then fills to the share that newXP has of level 5.
Routine XPUIController::AnimateXPProgression(int prevLevel, int newLevel, int newXP) {
    for (int level = prevLevel; level < newLevel; ++level) {
        co_await Finished(FillXPTo(1));
        ShowLevel(level + 1);
        SoundManager::Play("level_up");
        SetRing(0);
        co_await Seconds(0.15f);
    }
    co_await Finished(FillXPTo(LevelFraction(newLevel, newXP)));
}

Tween XPUIController::FillXPTo(float fraction) {
    _fillTw.Kill();
    if (radialImage) _fillTw = tween::Fill(*radialImage, fraction, fillDuration).SetEase(Ease::OutCubic);
    return _fillTw;
}

// A fill still running would overwrite the value on its next step, so it is killed first.
void XPUIController::SetRing(float fraction) {
    _fillTw.Kill();
    if (radialImage) radialImage->fillAmount = fraction;
}

void XPUIController::UpdateXPBar() {
    const XPData* entry = Saved().xPDataSO->GetLevelEntry(SavedPlayer().xpLevel);
    UpdateXPFillAnimated(SavedPlayer().xp, entry ? entry->cumulativeXP : 0);
}

void XPUIController::UpdateXPFillAnimated(int current, int target) {
    FillXPTo(target > 0 ? Clamp01(1.0f * current / target) : 0);
}

void XPUIController::ShowLevel(int level) {
    levelText->text = std::to_string(level);
    if (xpText) xpText->text = levelText->text;
}

std::vector<std::string> XPUIController::ParseFeatures(std::string_view text) { return Split(text, "\n;,"); }

Sprite XPUIController::SpriteOf(std::string_view key) const {
    const auto found = _featureMap.find(ToLower(key));
    return found == _featureMap.end() ? Sprite() : found->second;
}

// Gems and cash come before the features, so when there are more rewards than tiles in the pool,
// the features drop out first. A null entry gives no rewards.
std::vector<RewardData> XPUIController::BuildRewards(const XPData* entry) const {
    std::vector<RewardData> rewards;
    if (!entry) return rewards;
    if (entry->gemsReward > 0)
        rewards.push_back({XPRewardType::Gems, "Gems", entry->gemsReward, SpriteOf("Gems")});
    if (entry->cashReward > 0)
        rewards.push_back({XPRewardType::Cash, "Cash", entry->cashReward, SpriteOf("Cash")});
    for (const std::string& word : ParseFeatures(entry->unlockAreasAndFeatures)) {
        if (const Sprite sprite = SpriteOf(word)) {
            rewards.push_back({XPRewardType::Feature, word, 0, sprite});
        } else {
            Log::Warning("XPUIController: No sprite mapped for feature key '{}', skipping.", word);
        }
    }
    return rewards;
}

Routine XPUIController::SpawnRewardsSequential(std::vector<RewardData> rewards) {
    PlaceTiles(rewards);
    co_await NextFrame();
    for (std::size_t i = 0; i < _active.size(); ++i) {
        // Waits for one tile's move before starting the next, unlike ShowPanel, which starts them
        // all in one go.
        co_await Finished(FlyTile(i));
        co_await Seconds(flyStagger);
    }
}

void XPUIController::PlaceTiles(const std::vector<RewardData>& rewards) {
    ReleaseTiles();
    _active.assign(_pool.begin(), _pool.begin() + std::min(std::ssize(rewards), std::ssize(_pool)));
    for (std::size_t i = 0; i < _active.size(); ++i) {
        _active[i]->Setup(rewards[i]);
        Node& tile = _active[i]->GetNode();
        tile.GetOrAdd<CanvasGroup>().alpha = 0;
        tile.SetLocalScale(0).SetActive(true);
    }
    // Lays the grid out at once, because FlyTile reads each slot from the tile's position. The
    // tiles must be active by then and must not ignore the layout yet.
    gridRoot->GetCanvas()->LayOut();
    // The grid has given each its slot, and must now leave them free to fly there.
    for (XPRewardItem* tile : _active) RectOf(*tile).ignoreLayout = true;
}

Tween XPUIController::FlyTile(std::size_t index) {
    Node& tile = _active[index]->GetNode();
    RectTransform& rect = RectOf(*_active[index]);
    // Has to be read before the tile is moved to the box, as the flight ends here.
    const Vec2 slot = rect.anchoredPosition;
    const Vec3 box = gridRoot->GetNode().InverseTransformPoint(boxSpawn->Position());
    // Shifts the tile by the difference within the grid's space: with the box at (0, 200) and the
    // tile at (100, 0), by (-100, 200).
    rect.anchoredPosition += Vec2(box - tile.LocalPosition());
    const auto staggered = [&](Tween step) { return step.SetUnscaled().SetDelay(flyStagger * index); };
    staggered(tween::Scale(tile, 1, flyDuration).SetEase(Ease::OutBack));
    staggered(tween::Fade(*tile.Get<CanvasGroup>(), 1, 0.12f));
    // The returned move stands for the whole flight, though the fade takes 0.12 seconds and
    // outlasts it at the default flyDuration of 0.05.
    return staggered(tween::AnchoredMove(rect, slot, flyDuration).SetEase(Ease::OutCubic));
}

void XPUIController::ReleaseTiles() {
    for (XPRewardItem* item : std::exchange(_active, {})) {
        Node& tile = item->GetNode();
        tween::Kill(tile);
        tween::Kill(*tile.Get<CanvasGroup>());
        // Puts the tile back under the grid's control, or the next layout would not give it a
        // slot.
        RectOf(*item).ignoreLayout = false;
        tile.SetActive(false);
    }
}

}  // namespace fairgrove
