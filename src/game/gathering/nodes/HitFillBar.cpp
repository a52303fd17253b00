/*
 * Shows how far a target has been hit, as a fill bar, and what a hit paid, as a single pop-up or a
 * list of rows. Each new gain replaces the one before and restarts the hide timer, so a quick run
 * of hits keeps the display up until popupLifetime after the last. The canvas is turned to the
 * main camera late in the frame, and only while the bar, the pop-up or a row is visible.
 * TextHolder, gainsRoot and gainRow may be left unset; fillImage and backgroundRoot may not.
 */
#include "game/gathering/nodes/HitFillBar.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fairgrove {
namespace {

std::string Plus(int amount) { return fmt::format("+{}", amount); }

}  // namespace

void HitFillBar::OnStart() {
    if (autoUnmirror) Unmirror();
    ResetFill();
}

void HitFillBar::Unmirror() {
    // An odd number of negative axes mirrors the canvas and makes this product negative. Under a
    // parent scaled (-1, 1, 1), a local scale of 1 becomes (-1, 1, 1), and the two cancel out.
    const Vec3 inWorld = GetNode().Scale();
    const float sign = inWorld.x * inWorld.y * inWorld.z < 0 ? -1 : 1;
    GetNode().SetLocalScale(glm::abs(GetNode().LocalScale()) * Vec3(sign, 1, 1));
}

void HitFillBar::SetFill(float fill) {
    fillImage->fillAmount = Clamp01(fill);
    backgroundRoot->SetActive(fill > minVisible);
}

void HitFillBar::ResetFill() {
    SetFill(0);
    HidePopup();
}

void HitFillBar::HidePopup() {
    if (TextHolder) TextHolder->SetActive(false);
}

void HitFillBar::ShowGain(int amount, const Sprite& icon) {
    if (!TextHolder) return;
    if (icon) resourceImage->sprite = icon;
    TextHolder->SetActive(true);

    _scaleTween.Kill();
    _scaleTween = tween::Scale(TextHolder->SetLocalScale(0), 1, 0.1f).SetEase(Ease::OutBack).SetUnscaled();

    // Two counts running at once would both write the text. For an amount of 12, the new one reads
    // +6 halfway through.
    _countTween.Kill();
    value->text = Plus(0);
    const auto count = [this, amount](double t) { value->text = Plus(RoundToInt(amount * t)); };
    _countTween = tween::Progress(*this, gainAnimDuration, count).SetUnscaled();

    // The timer of an earlier gain would hide this one too soon.
    _hideCR.Stop();
    _hideCR = Invoke(popupLifetime, [this] { HidePopup(); });
}

void HitFillBar::ShowGains(std::span<const GainEntry> gains) {
    if (!gainsRoot || !gainRow) return;
    gainsRoot->DestroyChildren();
    for (const GainEntry& gain : gains) {
        if (gain.amount <= 0) continue;
        const Node& row = gainsRoot->Instantiate(gainRow);
        if (gain.icon) row.GetInChildren<Image>()->sprite = gain.icon;
        row.GetInChildren<Text>()->text = Plus(gain.amount);
    }
    if (gainsRoot->Children().empty()) return;
    _hideCRList.Stop();
    _hideCRList = Invoke(popupLifetime, [this] {
        HidePopup();
        gainsRoot->DestroyChildren();
    });
}

bool HitFillBar::HasSomethingToShow() const {
    return backgroundRoot->IsActive() || (TextHolder && TextHolder->IsActive()) ||
           (gainsRoot && !gainsRoot->Children().empty());
}

void HitFillBar::OnLateUpdate() {
    const Camera* camera = HasSomethingToShow() ? Camera::Main() : nullptr;
    if (!camera) return;
    const Quat facing = Facing(camera->GetNode());
    // With smooth at 5 and a frame of 0.02 s, a tenth of the remaining turn is made.
    GetNode().SetRotation(smooth > 0 ? Slerp(GetNode().Rotation(), facing, Time::UnscaledDelta() * smooth)
                                     : facing);
}

Quat HitFillBar::Facing(const Node& camera) const {
    const Vec3 toCamera = camera.Position() - GetNode().Position();
    Vec3 direction = yawOnly ? Flat(toCamera) : toCamera;
    // With yawOnly and the camera straight overhead, no horizontal direction is left to look
    // along.
    if (LengthSquared(direction) < 0.000001f) direction = camera.Forward();
    // With the world's up, a bar near the edge of the screen would lean.
    const Vec3 up = yawOnly ? kUp : camera.Up();
    const Quat facing = LookRotation(faceAway ? -direction : direction, up) * Euler(0, yawOffsetDeg, 0);
    // Tests the finished facing, offset included: an offset of 120 degrees leaves +Z pointing away
    // from the camera, so the half turn brings it to 300.
    const bool showsBack = glm::dot(Flat(facing * kForward), Flat(toCamera)) < 0;
    return autoFlipBackface && showsBack ? facing * Euler(0, 180, 0) : facing;
}

}  // namespace fairgrove
