// Vector pictures: the file format, the outlines and their fills.

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/VectorArt.h"
#include "platform/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace pf {
namespace {

// Reads picture descriptions and checks the geometry that comes out by measuring it. outlineArea
// takes half the sum of cross products over neighbouring points, with the modulo joining the last
// point to the first; its sign gives the direction, so the square 0,0 1,0 1,1 0,1 yields 1 and its
// reverse -1. fillArea measures the same surface through the triangles, and comparing the two
// reveals gaps, overlaps and flipped triangles. Later tests cover bad lines, includes and the
// shipped pictures.
double outlineArea(const VectorOutline& o)
{
    double sum = 0;
    for (std::size_t i = 0; i < o.points.size(); ++i) {
        const VectorPoint& a = o.points[i];
        const VectorPoint& b = o.points[(i + 1) % o.points.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2;
}

// The summed area of the fill triangles; negative for a triangle wound the wrong way.
double fillArea(const VectorOutline& o)
{
    double sum = 0;
    // Three indices make one triangle. Adding 2 to t instead of subtracting from the size keeps an
    // empty list from wrapping around to a huge unsigned bound.
    for (std::size_t t = 0; t + 2 < o.triangles.size(); t += 3) {
        const VectorPoint& a = o.points[o.triangles[t]];
        const VectorPoint& b = o.points[o.triangles[t + 1]];
        const VectorPoint& c = o.points[o.triangles[t + 2]];
        // Half the cross product of the two edges leaving a. The sign is kept, so a flipped
        // triangle lowers the total and cannot hide.
        sum += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    return sum;
}

// Returns the picture named "p", so the texts given to it must use that name. The result comes
// from art.find, so art has to stay alive while it is used. If the picture is missing, the caller
// gets an empty one and fails on its own shape count instead of following a null pointer.
const VectorPicture& load(VectorArt& art, const std::string& text)
{
    EXPECT_TRUE(art.loadText(text, "test.txt"));
    // Static because a reference to it leaves the function.
    static const VectorPicture none;
    const VectorPicture* p = art.find("p");
    return p ? *p : none;
}

TEST(VectorArt, EveryShapeIsFilledExactlyAtEveryLevel)
{
    // Each entry must give exactly one shape, so none uses mirror, which would add a second. The
    // polygon written the other way round has to come out in the same direction as the rest.
    const char* shapes[] = {
        "ellipse 0.5,0.5 0.4,0.2",
        "rect 0.1,0.1 0.8,0.5 radius=0.1",
        "rect 0.1,0.1 0.8,0.5",
        "capsule 0.2,0.3 0.8,0.6 width=0.1",
        "polygon 0.1,0.1 0.9,0.1 0.9,0.9 0.5,0.3 0.1,0.9",              // concave: an arch
        "polygon 0.1,0.1 0.5,0.5 0.9,0.1 0.9,0.9 0.1,0.9 smooth=true", // concave and round
        "polygon 0.1,0.9 0.1,0.1 0.9,0.1",                              // written the other way round
        "arc 0.5,0.5 0.3,0.2 start=180 end=360 width=0.05",
        "arc 0.5,0.5 0.3,0.3 start=0 end=300 width=0.1 caps=flat",
        "gradient grey=1..0.5",
    };
    for (const char* shape : shapes) {
        VectorArt art;
        const VectorPicture& p = load(art, std::string("picture p\n  ") + shape + "\n");
        ASSERT_EQ(p.shapes.size(), 1u) << shape;
        std::size_t previous = 0;
        for (const VectorOutline& o : p.shapes[0].levels) {
            const double area = outlineArea(o);
            EXPECT_GT(area, 0) << shape << ": every outline runs one way round";
            EXPECT_NEAR(fillArea(o), area, 1e-5) << shape << ": the triangles cover the outline once";
            // Levels go from coarse to fine. Equal counts are allowed, since a shape with straight
            // edges may need no further points.
            EXPECT_GE(o.points.size(), previous) << shape;
            previous = o.points.size();
        }
    }
}

TEST(VectorArt, RoundShapesComeOutTheirTrueSize)
{
    VectorArt art;
    const VectorPicture& p = load(art, "picture p\n"
                                       "  ellipse 0.5,0.5 0.4,0.2\n"
                                       "  capsule 0.2,0.5 0.8,0.5 width=0.2\n"
                                       "  arc 0.5,0.5 0.3,0.3 start=0 end=180 width=0.1 caps=flat\n");
    ASSERT_EQ(p.shapes.size(), 3u);
    const double pi = std::acos(-1.0);
    // The area of an ellipse is pi times both radii, here about 0.2513. The tolerance leaves room
    // for an outline made of straight pieces.
    EXPECT_NEAR(outlineArea(p.shapes[0].levels[2]), pi * 0.4 * 0.2, 0.002);
    // A body of 0.6 by 0.2 plus two half circles of radius 0.1: 0.12 + 0.0314, about 0.1514.
    EXPECT_NEAR(outlineArea(p.shapes[1].levels[2]), 0.6 * 0.2 + pi * 0.01, 0.002);
    // The width of 0.1 lies centred on the radius 0.3, so this is half a ring from 0.25 to 0.35,
    // about 0.0942. Flat caps add nothing to it.
    EXPECT_NEAR(outlineArea(p.shapes[2].levels[2]), pi / 2 * (0.35 * 0.35 - 0.25 * 0.25), 0.002);
}

TEST(VectorArt, MirrorGreyAndGradient)
{
    VectorArt art;
    const VectorPicture& p = load(art, "picture p\n"
                                       "  ellipse 0.2,0.4 0.1,0.1 grey=0.25 alpha=0.5 mirror=true\n"
                                       "  rect 0,0 1,0.5 grey=1..0.6\n"
                                       "  rect 0,0 0.5,1 grey=1..0 dir=0 mirror=true\n");
    // Three lines make five shapes, because mirror=true puts a copy right after its original: the
    // ellipse is 0 and 1, the plain rect 2, the mirrored rect 3 and 4.
    ASSERT_EQ(p.shapes.size(), 5u);
    const VectorShape& left = p.shapes[0];
    const VectorShape& right = p.shapes[1];
    EXPECT_EQ(left.grey, 0.25f);
    EXPECT_TRUE(left.flat());
    EXPECT_EQ(right.alpha, 0.5f);
    float minX = 1;
    for (const VectorPoint& q : right.levels[1].points)
        minX = std::min(minX, q.x);
    // The ellipse spans x from 0.1 to 0.3. Replacing x by 1 - x puts the copy between 0.7 and 0.9.
    EXPECT_NEAR(minX, 0.7f, 1e-4f) << "the copy sits mirrored about the middle";
    // Mirroring reverses the direction of an outline, so the copy's points must be turned round
    // again to keep the area positive.
    EXPECT_GT(outlineArea(right.levels[1]), 0);

    const VectorShape& down = p.shapes[2];
    EXPECT_FALSE(down.flat());
    EXPECT_NEAR(down.from.y, 0, 1e-5f);
    EXPECT_NEAR(down.to.y, 0.5f, 1e-5f) << "dir=90 by default: the gradient runs down the shape";
    // With dir=0 the gradient runs across the rect instead, from its left edge at 0 to its right
    // edge at 0.5.
    EXPECT_NEAR(p.shapes[3].from.x, 0, 1e-5f);
    EXPECT_NEAR(p.shapes[3].to.x, 0.5f, 1e-5f);
    EXPECT_NEAR(p.shapes[4].from.x, 1, 1e-5f) << "the mirrored gradient runs the other way";
    // Both ends are mirrored: 0 becomes 1, and 0.5 stays where it is.
    EXPECT_NEAR(p.shapes[4].to.x, 0.5f, 1e-5f);
}

TEST(VectorArt, ABadLineFailsTheFileWithItsLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"  ellipse 0.5,0.5 0.1,0.1\n", "test.txt:1: a shape line must follow"},
        {"picture p\n  ellipse 0.5,0.5\n", "test.txt:2: ellipse takes 2 pairs X,Y, found 1"},
        {"picture p\n  ellipse 0.5,0.5 0,0.1\n", "test.txt:2: the x radius must be above 0"},
        {"picture p\n  capsule 0.1,0.1 0.5,0.5\n", "test.txt:2: capsule needs width=W"},
        {"picture p\n  arc 0.5,0.5 0.2,0.2 start=90 end=10 width=0.1\n", "test.txt:2: an arc runs from start"},
        {"picture p\n  arc 0.5,0.5 0.2,0.2 start=0 end=90 width=0.5\n", "test.txt:2: an arc's width"},
        {"picture p\n  polygon 0.1,0.1 0.9,0.9\n", "test.txt:2: a polygon needs at least 3 points"},
        {"picture p\n  polygon 0.1,0.1 0.9,0.9 0.9,0.1 0.1,0.5\n", "test.txt:2: the polygon cannot be filled"},
        {"picture p\n  polygon 0.1,0.1 0.5,0.5 0.9,0.9\n", "test.txt:2: the polygon has no area"},
        {"picture p\n  ellipse 0.5,0.5 0.1,0.1 grey=1.5\n", "test.txt:2: grey levels run from 0 to 1"},
        {"picture p\n  ellipse 0.5,0.5 0.1,0.1 alpha=0\n", "test.txt:2: alpha must be above 0"},
        {"picture p\n  ellipse 0.5,0.5 0.1,0.1 colour=red\n", "test.txt:2: unknown option 'colour'"},
        {"picture p\n  ellipse 0.5,0.5 0.1,0.1 radius=2\n", "test.txt:2: ellipse has no option 'radius'"},
        {"picture p\n  ellipse 5,0.5 0.1,0.1\n", "test.txt:2: a value lies far outside"},
        {"picture p\n  ellipse 0.5;0.5 0.1,0.1\n", "test.txt:2: expected a pair X,Y, found '0.5;0.5'"},
        {"picture p\n  gradient grey=0.5\n", "test.txt:2: a gradient needs two grey levels"},
        {"picture p\n  blob 0.5,0.5\n", "test.txt:2: unknown shape 'blob'"},
        {"picture p\n ellipse 0.5,0.5 0.1,0.1\n", "test.txt:2: shape lines are indented 2 spaces"},
        {"picture p\npicture q\n  ellipse 0.5,0.5 0.1,0.1\n", "test.txt:1: picture 'p' has no shapes"},
        {"picture p\n  ellipse 0.5,0.5 0.1,0.1\npicture p\n", "test.txt:3: picture 'p' is defined twice"},
        {"picture bad name!\n", "test.txt:1: expected 'picture NAME'"},
        {"picture a*b\n", "test.txt:1: bad picture name 'a*b'"},
        {"include other.txt\n", "test.txt:1: 'include' needs the assets folder"},
        {"picture p\n\tellipse 0.5,0.5 0.1,0.1\n", "test.txt:2: tab in a vector line"},
    };
    for (const Case& c : cases) {
        VectorArt art;
        // A good picture is loaded first, so the check at the end covers both directions: the
        // failed load may neither remove it nor leave behind pictures read before the bad line.
        ASSERT_TRUE(art.loadText("picture kept\n  ellipse 0.5,0.5 0.1,0.1\n", "first.txt"));
        LogCapture capture;
        EXPECT_FALSE(art.loadText(c.text, "test.txt")) << c.text;
        // Shows what was logged instead when a check fails. The test for empty comes first because
        // front() on an empty list is undefined.
        EXPECT_TRUE(capture.contains(c.message)) << c.text << " gave: "
                                                  << (capture.lines().empty() ? "" : capture.lines().front());
        EXPECT_EQ(art.names(), (std::vector<std::string>{"kept"})) << "a bad file adds nothing";
    }
}

TEST(VectorArt, IncludedFilesAddTheirPicturesAndCyclesAreRefused)
{
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "vector-art-include";
    std::filesystem::create_directories(dir / "art");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything loads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / "art" / name) << text; };
    // Include paths start at the assets folder, not at the including file: main.txt lies in art
    // itself and still writes art/more.txt.
    write("main.txt", "picture a\n  ellipse 0.5,0.5 0.1,0.1\ninclude art/more.txt\n");
    write("more.txt", "# more\npicture b\n  rect 0,0 1,1\n");
    write("loop.txt", "include art/loop2.txt\n");
    // Picture c stands before the include, so it has been read by the time the cycle is found and
    // must still be dropped.
    write("loop2.txt", "picture c\n  rect 0,0 1,1\ninclude art/loop.txt\n");
    const Assets assets(dir);

    VectorArt art;
    ASSERT_TRUE(art.loadAsset(assets, "art/main.txt"));
    EXPECT_EQ(art.names(), (std::vector<std::string>{"a", "b"}));
    LogCapture capture;
    EXPECT_FALSE(art.loadAsset(assets, "art/loop.txt"));
    // The error is reported at the line that closes the loop, followed by the chain of files that
    // led there.
    EXPECT_TRUE(capture.contains("loop2.txt:3: include cycle: art/loop.txt > art/loop2.txt > art/loop.txt"));
    EXPECT_FALSE(art.has("c"));
    std::filesystem::remove_all(dir);
}

TEST(VectorArt, TheShippedPicturesLoadAndTheWorldKnowsThem)
{
    const Assets shipped(GRIDIRON_SOURCE_ASSETS);
    // Opened before the load, so that a failure can print the first logged line.
    LogCapture capture;
    VectorArt art;
    ASSERT_TRUE(art.loadAsset(shipped, "art/vectors.txt")) << (capture.lines().empty() ? "" : capture.lines()[0]);
    EXPECT_GT(art.size(), 0u);
    World world(shipped);
    // The world was given nothing but the assets, so it has to load the pictures by itself and end
    // up with the same names in the same order.
    EXPECT_EQ(world.vectors().names(), art.names());
}

} // namespace
} // namespace pf
