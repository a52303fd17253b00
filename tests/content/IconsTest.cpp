/*
 * Builds a level-10 park with everything built and checks that each named sprite without a model
 * on its images, inactive ones included, has a readable SVG under icons.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

TEST(Icons, EveryOneThatTheParkShowsExists) {
    const TestPark park({.level = 10, .allBuilt = true, .counter = true});
    const std::vector<Image*> images = FindAll<Image>(Inactive::Include);
    // An empty search would let the loop below pass without checking anything.
    ASSERT_FALSE(images.empty());
    for (const Image* image : images) {
        const Sprite& sprite = image->sprite;
        if (sprite.name.empty() || sprite.model) continue;
        EXPECT_TRUE(Assets::Read("icons/" + sprite.name + ".svg")) << sprite.name;
    }
}

}  // namespace
}  // namespace fairgrove
