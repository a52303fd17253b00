/*
 * Maps each kind of attraction to the pair of functions that build it, whole and as a wreck.
 */
#include "content/models/attractions/Designs.h"

#include "content/models/attractions/BalloonStall.h"
#include "content/models/attractions/Boat.h"
#include "content/models/attractions/BumperCars.h"
#include "content/models/attractions/Carousel.h"
#include "content/models/attractions/Coaster.h"
#include "content/models/attractions/FerrisWheel.h"
#include "content/models/attractions/IceCreamStall.h"
#include "content/models/attractions/PopcornStall.h"

namespace fairgrove {

// The kind's number is the index, so a new ObjectName needs a row at its own place, or lookups
// would pick the wrong design. The table is static, so the reference stays valid.
const Design& DesignOf(ObjectName kind) {
    // In the order of ObjectName.
    static constexpr Design kDesigns[]{
        {boat::Whole, boat::Wreck},
        {coaster::Whole, coaster::Wreck},
        {balloonStall::Whole, balloonStall::Wreck},
        {bumper::Whole, bumper::Wreck},
        {iceCreamStall::Whole, iceCreamStall::Wreck},
        {ferris::Whole, ferris::Wreck},
        {popcornStall::Whole, popcornStall::Wreck},
        {carousel::Whole, carousel::Wreck},
    };
    return kDesigns[static_cast<int>(kind)];
}

}  // namespace fairgrove
