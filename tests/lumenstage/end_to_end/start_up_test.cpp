/*
 * Plays whole sessions through the example host: permission, scanning, placing, revealing,
 * refusals, failed downloads and restarts. What the 3D scene shows has no accessible text, so it
 * is judged by colour: patchOf() counts matching pixels in a grabbed picture and averages their
 * position. The rest is checked through texts on the screen, the collected reports, and the
 * requests that reached the server. Answers that a test wants from the server have to be set
 * before open(), which starts the runtime.
 */
#include <QTest>

#include "tests/lumenstage/end_to_end/stage_test.h"

namespace stage_host {
namespace {

using testing::ElementsAre;

/// The pixels of one colour: how many, and where on average.
struct Patch {
    int size = 0;
    QPointF centre;
};

// Matches at (10, 4) and (12, 4) give size 2 and centre (11, 4). Without a match the centre is (0,
// 0), so callers should look at the size before trusting the position.
Patch patchOf(const QImage& picture, const QRect& area, bool (*matches)(QRgb)) {
    Patch patch;
    // Clipping keeps pixel() within the picture, and the loops include right() and bottom(), which
    // QRect counts as part of the area.
    const QRect within = area & picture.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (matches(picture.pixel(x, y))) {
                ++patch.size;
                patch.centre += QPointF(x, y);
            }
        }
    }
    // Dividing by at least 1 avoids a division by zero when nothing matched.
    patch.centre /= std::max(patch.size, 1);
    return patch;
}

class StartUpTest : public StageTest {
protected:
    /// The lighthouse's stripes, which are the only pure red in the room.
    Patch tower() {
        const QImage seen = picture();
        return patchOf(seen, seen.rect(), [](QRgb pixel) {
            // Green and blue must each stay below two fifths of red, which holds in light and
            // shade alike: (200, 70, 60) passes as 350 < 400, and (200, 90, 60) fails as 450 is
            // not.
            return qRed(pixel) > 110 && 5 * std::max(qGreen(pixel), qBlue(pixel)) < 2 * qRed(pixel);
        });
    }

    /// The ring under the placed outline turns gold, which in the lower part of the room only it
    /// is.
    Patch goldRing() {
        const QImage seen = picture();
        // In a picture 800 pixels high this covers the rows from 360 to 625.
        const QRect belowSofa(0, seen.height() * 9 / 20, seen.width(), seen.height() / 3);
        return patchOf(seen, belowSofa, [](QRgb pixel) {
            // (240, 200, 120) passes: 20000 > 18720 and 1200 < 1440. White fails, because its blue
            // is as strong as its red.
            return qRed(pixel) > 215 && qGreen(pixel) * 100 > qRed(pixel) * 78 &&
                   qBlue(pixel) * 10 < qRed(pixel) * 6;
        });
    }

    /// How far to the right of the tower its pines stand.
    double pinesBesideTower() {
        // The result is negative when the pines stand to the left. It is 0 when none are found,
        // which meets neither the test for below -5 nor the one for above 5.
        const QPoint centre = tower().centre.toPoint();
        const Patch pines =
            patchOf(picture(), {centre - QPoint(70, 0), QSize(140, 100)}, [](QRgb pixel) {
                return qGreen(pixel) > qRed(pixel) + 35 && qGreen(pixel) > qBlue(pixel) + 20 &&
                       qRed(pixel) < 65;
            });
        return pines.size > 0 ? pines.centre.x() - centre.x() : 0;
    }
};

TEST_F(StartUpTest, AnArExperienceIsPlacedRevealedAndThenDraggedTurnedAndScaled) {
    open("lighthouse");
    waitToSee("Allow camera access");
    screenshot("1-permission");
    tap("Allow camera access");
    waitToSee("Don’t allow");
    screenshot("2-prompt");
    tap("Allow");
    waitToLose(kWelcome);
    waitToSee("point your camera at a table");
    screenshot("3-advice");

    tap("Start scanning");
    waitToLose("Start scanning");
    screenshot("4-scanning");
    waitToSee("Place here");
    screenshot("5-aiming");
    // Shows that nothing else in this area passes for gold, so that the later wait can be met by
    // the ring alone.
    EXPECT_EQ(goldRing().size, 0);
    tap("Place here");
    waitToSee("Start the experience");
    waitUntil("the ring to turn gold", [&] { return goldRing().size > 200; });
    screenshot("6-placed");
    // Placing shows the outline, and the lighthouse itself must not appear before the experience
    // is started.
    EXPECT_EQ(tower().size, 0);

    tap("Start the experience");
    waitToLose("Start the experience");
    waitToSee("The last keeper’s light");
    screenshot("7-revealed");
    EXPECT_THAT(sections(), ElementsAre("Startup", "StartBundleDownload", "BundleDownloadCompleted",
                                        "PlaceholderPlaced", "ExperienceStarted"));
    waitForReport("analytics", R"("android.permission.CAMERA","Permission Result":true)");
    waitForReport("metric", R"(logTrackState {"metricType":1,"stateOrActionName":"revealed")");

    const Patch placed = tower();
    EXPECT_NEAR(placed.centre.x(), host->window().width() / 2.0, 10);
    // The starting side of the pines, against which the turn below is measured.
    EXPECT_LT(pinesBesideTower(), -5);

    const QPoint left(60, 0);
    const QPoint grip = placed.centre.toPoint() - left;
    // Pressed on the tower's centre and moved 60 pixels to the left, after which the tower must be
    // within 15 pixels of `grip`.
    drag(grip + left, grip, {}, [&] { return std::abs(tower().centre.x() - grip.x()) < 15; });
    // A sideways pinch turns the lighthouse until its pines have changed from the left side to the
    // right.
    drag(grip, grip - QPoint(140, 0), Qt::ShiftModifier, [&] { return pinesBesideTower() > 5; });
    // The size is an area and grows with the square of the scale, so 1.8 times the pixels needs
    // about 1.34 times the width.
    drag(grip, grip + QPoint(35, 0), Qt::ShiftModifier,
         [&] { return tower().size > 1.8 * placed.size; });
    // Scaling must not undo the turn.
    EXPECT_GT(pinesBesideTower(), 5);
    screenshot("8-moved");

    // Looking to the left leaves the lighthouse standing, so it passes to the right of the screen.
    QTest::mousePress(&host->window(), Qt::RightButton, {}, {300, 600});
    QTest::mouseMove(&host->window(), {220, 630});
    QTest::mouseRelease(&host->window(), Qt::RightButton, {}, {220, 630});
    // The wait comes after the release here, since a changed view stays as it is.
    waitUntil("the view to turn", [&] { return tower().centre.x() > grip.x() + 100; });
    screenshot("9-looking-left");
}

TEST_F(StartUpTest, AnExperienceThatIsNotArShowsWithoutCameraOrPlacing) {
    open("saturn");
    waitToSee("lighter than water");
    waitToLose(kWelcome);
    screenshot("not-ar");
    tap("Rings");
    waitToSee("pieces of ice");
    waitForReport("metric", R"(logTrackAction {"metricType":2,"stateOrActionName":"show rings")");

    // Without placing, the sections end at the download: neither "PlaceholderPlaced" nor
    // "ExperienceStarted" is sent.
    EXPECT_THAT(sections(),
                ElementsAre("Startup", "StartBundleDownload", "BundleDownloadCompleted"));
    EXPECT_FALSE(host->simulator().isRunning());
    // An experience that is not placed must not cost the download of a placeholder.
    EXPECT_TRUE(server.requests(QString(kRepository) + "android/saturn_placeholder").empty());
}

TEST_F(StartUpTest, ARefusedCameraLeadsToTheSettingsPageAndNoFurtherUntilAllowed) {
    open("lighthouse");
    tap("Allow camera access");
    tap("Don’t allow");
    waitToSee("Open settings");
    screenshot("refused");
    waitForReport("analytics", R"("Permission Result":false)");
    // The refusal holds the start-up back before "BundleDownloadCompleted".
    EXPECT_THAT(sections(), ElementsAre("Startup", "StartBundleDownload"));
    EXPECT_FALSE(host->simulator().isRunning());

    tap("Open settings");
    tap("Switch on");
    tap("Try again");
    waitToSee("Start scanning");
    EXPECT_TRUE(host->simulator().isRunning());
}

TEST_F(StartUpTest, ScanningInTheDarkAsksForLightAndGoesOnWithIt) {
    open("lighthouse");
    allowCamera();
    // The same key darkens the room here and lights it again below.
    QTest::keyClick(&host->window(), Qt::Key_L);
    tap("Start scanning");
    waitToSee("More light needed");
    screenshot("too-dark");

    QTest::keyClick(&host->window(), Qt::Key_L);
    waitToSee("Place here");
}

TEST_F(StartUpTest, AFailedDownloadIsLoggedOnceAndTheUserCanStillLeave) {
    const QString bundle = QString(kRepository) + "android/saturn";
    // Set before open(), because the download begins during the start-up.
    server.answerWith(bundle, 503, "Busy");
    open("saturn");
    waitForReport("error", "AssetBundle Download from: " + server.address() + bundle +
                               " - Error: HTTP 503 Service Unavailable");
    screenshot("failed-download");

    bool finished = false;
    QObject::connect(host.get(), &StageHost::finished, [&] { finished = true; });
    tap("Back");
    waitToSee("Leave");
    screenshot("leaving");
    tap("Leave");
    waitUntil("the runtime to quit", [&] { return finished; });

    waitForReport("analytics", "Returned during download");
    EXPECT_THAT(sections(), ElementsAre("Startup", "StartBundleDownload"));
    // The server counts one request, so the failed download was not repeated while the user was
    // leaving.
    EXPECT_EQ(server.requests(bundle).size(), 1);
}

/// An experience whose bundle cannot be had: the download is not tried again, so the reader is
/// told at once, instead of being led on to wait for it.
struct Unavailable {
    const char* name;
    const char* experience;
    /// The bundle that fails, and how it is answered.
    const char* bundle;
    int status;
    const char* body;
    /// Parts of the error lines that it leads to.
    std::vector<QString> errors;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const Unavailable& failure, std::ostream* out) {
    *out << failure.name;
}

class UnavailableTest : public StageTest, public testing::WithParamInterface<Unavailable> {};

TEST_P(UnavailableTest, SaysSoInPlaceOfWaitingAndTheBackKeyLeaves) {
    const Unavailable& failure = GetParam();
    // The path is built for Android, the platform that these runs use as they set no other.
    server.answerWith(QString(kRepository) + "android/" + failure.bundle, failure.status,
                      failure.body);
    open(failure.experience);
    // Each error line that a case leads to has to be covered by its list, or TearDown() fails the
    // test over the one left out.
    for (const QString& error : failure.errors) {
        waitForReport("error", error);
    }
    waitToSee("This 3D can’t be shown right now");
    waitToSee("Please go back and try again later.");
    screenshot(QString("unavailable-") + failure.name);
    // Checked once the message is in sight, when no text that suggests waiting or going on may
    // remain.
    for (const char* waiting : {"Allow camera access", "Starting the camera", "Downloading",
                                "Scan the", "Almost there", "Start scanning"}) {
        EXPECT_FALSE(shows(waiting)) << waiting;
    }
    EXPECT_FALSE(host->simulator().isRunning());

    bool finished = false;
    QObject::connect(host.get(), &StageHost::finished, [&] { finished = true; });
    QTest::keyClick(&host->window(), Qt::Key_Escape);
    waitUntil("the runtime to quit", [&] { return finished; });
}

// "refused" is answered with status 200, so it fails when the content is validated and not in the
// transfer. In "no-placeholder" the experience's own bundle is left alone: losing the placeholder
// is enough to make it unavailable.
INSTANTIATE_TEST_SUITE_P(
    , UnavailableTest,
    testing::Values(Unavailable{"refused",
                                "lighthouse",
                                "lighthouse",
                                200,
                                "not a bundle",
                                {"android/lighthouse: ", "Download Validation"}},
                    Unavailable{"not-found",
                                "saturn",
                                "saturn",
                                404,
                                "Not found",
                                {"android/saturn - Error: HTTP 404"}},
                    Unavailable{"no-placeholder",
                                "terns",
                                "terns_placeholder",
                                404,
                                "Not found",
                                {"android/terns_placeholder - Error: HTTP 404"}}),
    [](const testing::TestParamInfo<Unavailable>& info) {
        // GoogleTest allows no hyphen in a test's name, so "not-found" becomes "not_found".
        return QString(info.param.name).replace('-', '_').toStdString();
    });

TEST_F(StartUpTest, CanBeStoppedWhileTheRenderThreadPreparesAnExperience) {
    open("saturn");
    waitToSee("lighter than water");

    int framesBegun = 0;
    // Destroyed before `framesBegun`, which ends the connection while the counter still exists.
    const QObject listener;
    // Qt emits this on the GUI thread just before it asks the render thread to synchronise, so the
    // wait ends with a frame newly under way and stop() meets the render thread at work.
    QObject::connect(&host->window(), &QQuickWindow::afterAnimating, &listener,
                     [&] { ++framesBegun; });
    waitUntil("a frame", [&] { return framesBegun > 0; });
    host->stop();

    // With the runtime gone, the window is black where the experience was.
    EXPECT_EQ(picture().pixelColor(host->window().width() / 2, 350), Qt::black);
}

TEST_F(StartUpTest, StartsAfreshAfterTheBackKeyHasEndedIt) {
    open("lighthouse", {{"platform", "ios"}});
    allowCamera();
    placeAndReveal();
    QTest::keyClick(&host->window(), Qt::Key_Escape);
    waitUntil("the session to end", [&] { return !host->simulator().isRunning(); });
    waitForReport("analytics", R"("Platform":"iOS")");

    const std::vector<std::string> firstRun = sections();
    // sections() and waitForReport() would otherwise find the first run's lines, and the second
    // run would pass on those.
    reports.removeIf([](const QString& report) { return report.startsWith("analytics"); });
    // The same host is started again. Permission is not asked for this time, so allowCamera() is
    // left out and "Start scanning" has to come by itself.
    ASSERT_TRUE(host->start());
    placeAndReveal();
    waitUntil("the lighthouse", [&] { return tower().size > 100; });
    EXPECT_EQ(sections(), firstRun);
}

}  // namespace
}  // namespace stage_host
