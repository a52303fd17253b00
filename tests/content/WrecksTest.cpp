/*
 * Checks for the pieces of each plot's wreck that their boxes stay within the plot and clear of
 * one another, judged on the ground plane only.
 */
#include "content/models/Wrecks.h"

#include <gtest/gtest.h>

#include "content/scenes/ParkLayout.h"
#include "engine/scene/App.h"

namespace fairgrove {
namespace {

TEST(Wrecks, PiecesLieApartAndOnTheirPlot) {
    const App app;
    for (const layout::Plot& plot : layout::kPlots) {
        const std::vector<WreckPiece> pieces = WreckPieces(plot.kind);
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            SCOPED_TRACE(testing::Message() << NameOf(plot.kind) << " piece " << a);
            // Positions are relative to the plot's centre. A piece 2 wide at x = 4 on a plot 10
            // wide gives 4 + (2 - 10) / 2 = 0, exactly at the edge.
            const Vec3 overhang =
                glm::abs(pieces[a].position) + (pieces[a].size - OnGround(plot.size)) / 2.0f;
            EXPECT_LE(std::max(overhang.x, overhang.z), 0.05f);
            for (std::size_t b = 0; b < a; ++b) {
                const Vec3 gap = glm::abs(pieces[a].position - pieces[b].position) -
                                 (pieces[a].size + pieces[b].size) / 2.0f;
                // A gap along one axis is enough to part two pieces, and touching, a gap of 0, is
                // allowed.
                EXPECT_GE(std::max(gap.x, gap.z), 0) << "overlaps piece " << b;
            }
        }
    }
}

}  // namespace
}  // namespace fairgrove
