/*
 * Plays through the income and speed boosts sold at two stands: the player walks up, taps, lets
 * time pass or restarts, and the tests read the effect back. Income is measured by a payment of
 * 100, which comes to 200 under a boost; speed is compared with the saved walking speed. Both
 * boosts keep an active flag and an end time in Prefs, which is why they run on while the game is
 * closed. The stands share one view type for their signs, pop-ups and timers, and the layout tests
 * measure these in screen pixels at several screen sizes.
 */
#include "PlazaPark.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/widgets/Avoided.h"
#include "game/monetisation/boosters/DoubleIncomeController.h"
#include "game/monetisation/boosters/SpeedBoostController.h"
#include "game/monetisation/boosters/WorldSpaceSpeedBoostView.h"

namespace fairgrove {
namespace {

using enum ResourceType;
using testing::MatchesRegex;

// Returns a reference into the view's own label, so read it at once and call again after a
// restart.
const std::string& Countdown(PlazaPark& park, std::string_view stand) {
    return park.Find(stand).Get<WorldSpaceSpeedBoostView>()->timerText->text;
}

TEST(IncomeBooster, StacksResumesAfterARestartAndEnds) {
    PlazaPark park({.tickets = 1});
    EXPECT_EQ(park.PayFor100(), 100);
    park.Visit("IncomeStand");
    park.TapAtStand("IncomeStand", "Timed");
    EXPECT_EQ(park.Balance(Tickets), 0);
    EXPECT_EQ(park.PayFor100(), 200);

    park.SkipTime(110s);
    FindFirst<DoubleIncomeController>()->ActivateTimed(120 * 60);
    // The ticket's boost had about 70 s left. Adding 120 * 60 = 7200 s gives 7270 s, shown as
    // 121:10, or 121:09 if a second has just turned; minutes are not carried into hours.
    EXPECT_THAT(Countdown(park, "IncomeStand"), MatchesRegex("121:(09|10)"));

    park.Step();
    // The 120 minutes away come off the same 7270 s and leave about 70 s, so the countdown reads
    // 01:0x.
    park.Restart(120min);
    EXPECT_EQ(park.PayFor100(), 200);
    EXPECT_THAT(Countdown(park, "IncomeStand"), MatchesRegex("01:0."));
    park.SkipTime(70s);
    park.Run(0.3s);
    EXPECT_EQ(park.PayFor100(), 100);
}

TEST(SpeedBooster, MultipliesTheSavedSpeedOnceThroughUpgradesAndRestarts) {
    // Enough for one boost at 10 gems; the 9 left over are too few for a second, which the end of
    // the test relies on.
    PlazaPark park({.gems = 19});
    const float speed = park.Player().moveSpeed;
    park.Visit("SpeedStand");
    park.TapAtStand("SpeedStand", "gem");
    EXPECT_FLOAT_EQ(park.Player().moveSpeed, speed * 1.5f);
    // The factor must not reach the saved speed, or loading would apply it again and give 1.5 *
    // 1.5 = 2.25 times. The minute away also counts, leaving just under 60 s.
    park.Restart(60s);
    EXPECT_FLOAT_EQ(park.Player().moveSpeed, speed * 1.5f);
    EXPECT_THAT(Countdown(park, "SpeedStand"), MatchesRegex("00:5."));

    // An upgrade during a boost changes the saved speed, and the factor is applied to the new
    // value: (speed + 1) * 1.5, not speed * 1.5 + 1. When the boost ends, the upgrade remains.
    SavedPlayer().playerSpeed = speed + 1;
    park.Player().SetPlayerSpeed();
    EXPECT_FLOAT_EQ(park.Player().moveSpeed, (speed + 1) * 1.5f);
    park.SkipTime(60s);
    park.Visit("SpeedStand");
    EXPECT_FLOAT_EQ(park.Player().moveSpeed, speed + 1);

    park.TapAtStand("SpeedStand", "gem");
    park.TapAtStand("SpeedStand", "ticket");
    EXPECT_FLOAT_EQ(park.Player().moveSpeed, speed + 1) << "neither can be afforded";
    EXPECT_EQ(park.Balance(Gems), 9);
}

TEST(BoosterStand, FollowsThePlayerExceptWhileItCountsDown) {
    PlazaPark park({.tickets = 3});
    park.Visit("SpeedStand");
    EXPECT_TRUE(park.IsOpen("SpeedStand"));
    park.StandAt(layout::kPlayerStart, 1s);
    EXPECT_FALSE(park.IsOpen("SpeedStand"));

    park.Visit("SpeedStand");
    park.TapAtStand("SpeedStand", "ticket");
    park.Run(1s);
    // A tap while the boost is running costs nothing, so two of the three tickets remain.
    park.TapAtStand("SpeedStand", "ticket");
    EXPECT_EQ(park.Balance(Tickets), 2);
    park.StandAt(layout::kPlayerStart, 1s);
    EXPECT_TRUE(park.IsOpen("SpeedStand"));

    park.Visit("SpeedStand");
    // The boost runs out with the player still at the stand. The offer has to return without the
    // player walking in again.
    park.SkipTime(2min);
    park.Run(2s);
    park.TapAtStand("SpeedStand", "ticket");
    EXPECT_EQ(park.Balance(Tickets), 1) << "a player who waited there can buy again";
    // Here the player leaves during the countdown, so the pop-up has to close by itself when the
    // time is up.
    park.StandAt(layout::kPlayerStart);
    park.SkipTime(2min);
    park.Run(1s);
    EXPECT_FALSE(park.IsOpen("SpeedStand"));
}

TEST(BoosterStand, SignsGiveWayToThePopupsThatWouldCoverThemAndOnlyToThose) {
    PlazaPark park;
    // Its own pop-up shrinks the sign's words away; a neighbour's, or the hire station's, hides the whole
    // sign.
    const auto signShown = [&park](std::string_view stand) {
        const Node& words = *park.Find(stand).Get<WorldSpaceSpeedBoostView>()->popupBack;
        // Both ways of hiding are covered: a sign switched off is inactive in the hierarchy, and
        // one shrunk by its own pop-up is still active but scaled down.
        return words.IsActiveInHierarchy() && words.LocalScale().x > 0.99f;
    };
    struct Case {
        std::string_view at;
        bool incomeSign, speedSign;
    };
    // An empty name means a spot 3 units in front of the speed stand, clear of the pop-ups. It
    // comes between two visits so that the signs must also come back after being hidden.
    for (const auto& [at, incomeSign, speedSign] : {Case{"SpeedStand", false, false},
                                                    {"", true, true},
                                                    {"IncomeStand", false, false},
                                                    {"HireStation", false, false}}) {
        if (at.empty()) {
            park.StandAt(park.Find("SpeedStand").Position() - 3.0f * kForward, 1s);
        } else {
            park.Visit(at);
        }
        EXPECT_EQ(signShown("IncomeStand"), incomeSign) << at;
        EXPECT_EQ(signShown("SpeedStand"), speedSign) << at;
    }
}

TEST(BoosterStand, TheTwoTimersStandApartAndOnTheScreen) {
    for (const Vec2 screen : {Vec2(540, 960), Vec2(412, 915), Vec2(1280, 720)}) {
        SCOPED_TRACE(screen.x);
        PlazaPark park({.tickets = 2, .screen = screen});
        // Pressed through the controllers, so both timers run without the player visiting either
        // stand.
        park.Find("IncomeStand").Get<DoubleIncomeController>()->OnTicketPressed();
        park.Find("SpeedStand").Get<SpeedBoostController>()->OnBuyWithTicket();
        // Where both pop-ups reach past the screen's edges.
        park.StandAt((park.Find("IncomeStand").Position() + park.Find("SpeedStand").Position()) / 2.0f -
                         4.0f * kForward,
                     1s);
        const auto timer = [&park](std::string_view stand) {
            const auto& view = *park.Find(stand).Get<WorldSpaceSpeedBoostView>();
            const Node& group = *view.timerGroup;
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value.
            EXPECT_TRUE(group.IsActiveInHierarchy()) << stand;
            const Rect seen = group.Get<RectTransform>()->ScreenRect();
            // Nothing of the interface is near it: it floats where its pop-up would, above its stand.
            EXPECT_NEAR(seen.Center().y, Camera::Main()->WorldToScreen(view.popup->Parent()->Position()).y, 1)
                << stand;
            return seen;
        };
        const Rect income = timer("IncomeStand"), speed = timer("SpeedStand");
        // With income wholly to the left of speed, checking income's left edge and speed's right
        // edge is enough to keep both timers within the screen's width.
        EXPECT_LT(income.max.x, speed.min.x);
        EXPECT_GE(income.min.x, 0);
        EXPECT_LE(speed.max.x, screen.x);
    }
}

TEST(BoosterStand, TheTwoSignsNeverLieOverEachOtherOrTheMaterials) {
    for (const Vec2 screen : {Vec2(540, 960), Vec2(412, 915), Vec2(768, 1024), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        PlazaPark park(
            {.level = 10, .wood = 128, .metal = 64, .allBuilt = true, .task = "none", .screen = screen});
        for (const std::string_view at : {"WoodOffer", "MetalOffer", "Between", "Before"}) {
            const Vec3 between =
                (park.Find("IncomeStand").Position() + park.Find("SpeedStand").Position()) / 2.0f;
            if (at == "Between") {
                park.StandAt(between - 4.0f * kForward, 2s);
            } else if (at == "Before") {
                park.StandAt(between - 8.0f * kForward, 2s);
            } else {
                park.Visit(at);
            }
            // A sign counts while it can be read.
            const auto sign = [&park](std::string_view stand) -> std::optional<Rect> {
                const Node& words = *park.Find(stand).Get<WorldSpaceSpeedBoostView>()->popupBack;
                const auto* fade = words.Parent()->Get<CanvasGroup>();
                // A sign that is less than half its size or less than half opaque counts as
                // absent, so signs may cross while one is fading out.
                if (!words.IsActiveInHierarchy() || words.LocalScale().x < 0.5f ||
                    (fade && fade->alpha < 0.5f))
                    return std::nullopt;
                // Only as wide as its words.
                const RectTransform& rect = *words.Get<RectTransform>();
                Rect seen = rect.ScreenRect();
                // Scales the preferred width to pixels. A box 100 units wide seen from 100 to 300
                // px, with words 60 units wide, gives half = 200 * 60 / 100 / 2 = 60.
                const float half = seen.Size().x * rect.PreferredSize().x / rect.Size().x / 2;
                seen.min.x = seen.Center().x - half;
                // Measured from the new left edge, since moving min.x has already shifted the
                // centre. In that example the edges become 140 and 140 + 120 = 260.
                seen.max.x = seen.min.x + 2 * half;
                return seen;
            };
            const std::optional<Rect> income = sign("IncomeStand"), speed = sign("SpeedStand");
            // Passes when either sign is absent, as there is then nothing to overlap.
            EXPECT_FALSE(income && speed && income->Overlaps(*speed)) << at;
            for (const Rect& beside : Avoided::Now(*Camera::Main()).sides) {
                for (const auto& [stand, seen] : {std::pair{"income", income}, {"speed", speed}})
                    EXPECT_FALSE(seen && seen->Overlaps(beside)) << "The " << stand << " sign at " << at;
            }
        }
    }
}

TEST(Boosters, AStoredEndThatIsPastOrNoNumberMeansNoBoost) {
    // A word, nothing, a negative number, a time gone by and a number too long for 64 bits. The
    // active flag is set to 1 each time, so the end time alone has to rule the boost out.
    for (const char* end : {"soon", "", "-5", "1700000000", "99999999999999999999999"}) {
        SCOPED_TRACE(end);
        PlazaPark park({.edit = [end](ScriptableManager&) {
            for (const std::string booster : {"income", "speed"}) {
                Prefs::SetInt(booster + "_boost_active", 1);
                Prefs::SetString(booster + "_boost_end_unix", end);
            }
        }});
        EXPECT_EQ(park.PayFor100(), 100);
        EXPECT_EQ(park.Player().moveSpeed, SavedPlayer().playerSpeed);
    }
}

TEST(IncomeBooster, IsBoughtForGoodOnlyByAPurchaseThatGoesThrough) {
    PlazaPark park;
    const ReportCapture transactions("transaction");
    park.Visit("IncomeStand");
    park.TapAtStand("IncomeStand", "Forever");
    EXPECT_EQ(park.Store().PendingProduct(), nullptr) << "the first tap only brings that face to the front";

    park.Store().isAvailable = false;
    park.TapAtStand("IncomeStand", "Forever");
    park.Store().isAvailable = true;
    // The check at the top of each pass looks back: first at the tap made while the store was
    // unavailable, then at the cancelled purchase. Neither may double the income, and neither
    // leaves a transaction report.
    for (const char* answer : {"StoreCancel", "StoreConfirm"}) {
        EXPECT_EQ(park.PayFor100(), 100);
        park.TapAtStand("IncomeStand", "Forever");
        ASSERT_NE(park.Store().PendingProduct(), nullptr);
        park.TapAndWait(answer);
    }
    EXPECT_EQ(park.PayFor100(), 200);
    EXPECT_THAT(transactions.reports, testing::ElementsAre(testing::HasSubstr("income_forever")));

    // Far longer than the timed boosts bought here, so only a purchase kept for good still pays
    // double.
    park.Restart(100h);
    park.Visit("IncomeStand");
    EXPECT_EQ(park.PayFor100(), 200);
    EXPECT_FALSE(park.IsOpen("IncomeStand"));
}

TEST(IncomeBooster, ComesBackPutAwayAfterARestartOnceBoughtForGood) {
    PlazaPark park;
    park.Visit("IncomeStand");
    park.TapAtStand("IncomeStand", "Forever");
    park.TapAtStand("IncomeStand", "Forever");
    park.TapAndWait("StoreConfirm");

    // What a player in front of both stands sees of them, and whether the income stand's trigger is live.
    const auto look = [&park] {
        park.StandAt(park.Find("SpeedStand").Position() - 3.0f * kForward, 1s);
        std::vector<bool> shown;
        for (const std::string_view stand : {"IncomeStand", "SpeedStand"}) {
            for (const std::string_view part : {"Model", "Mark", "Sign"}) {
                shown.push_back(park.Find(stand).Find(part)->IsActiveInHierarchy());
            }
        }
        shown.push_back(park.Find("IncomeStand").Get<Collider>()->IsEnabled());
        return shown;
    };
    const std::vector<bool> bought = look();
    // The income stand is gone and its trigger is off, while the speed stand beside it is
    // untouched.
    EXPECT_THAT(bought, testing::ElementsAre(false, false, false, true, true, true, false));

    park.Restart(1h);
    EXPECT_EQ(look(), bought);
    park.Visit("IncomeStand");
    EXPECT_FALSE(park.IsOpen("IncomeStand"));
    EXPECT_EQ(park.PayFor100(), 200);
}

}  // namespace
}  // namespace fairgrove
