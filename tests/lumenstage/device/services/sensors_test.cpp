/*
 * Checks DeviceMotion and DeviceLocation without hardware, by putting false sources beneath Qt's
 * own sensor and positioning classes. Motion values come from a sensor backend registered with Qt,
 * and positions from an NMEA sentence sent over a local socket. In both cases data arrives through
 * the event loop, so the tests look at the state before and after it has turned.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QNmeaPositionInfoSource>
#include <QSensorBackend>
#include <QSensorManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "lumenstage/device/sensors/device_location.h"
#include "lumenstage/device/sensors/device_motion.h"

namespace lumenstage {
namespace {

constexpr int kPatience = 60'000;

/// Stands in for the chip behind a Qt sensor. Once started it gives one reading, on the next turn
/// of the event loop, as a device does.
template <class Sensor, class Reading>
class SteadySensor final : public QSensorBackendFactory {
public:
    explicit SteadySensor(glm::vec3 value) : value_(value) {
        // The registry is shared by the whole process and keeps this pointer, hence the matching
        // removal in the destructor. As the default backend it is given to sensors that name no
        // other, so it has to be registered before the code under test connects its sensor.
        QSensorManager::registerBackend(Sensor::sensorType, "steady", this);
        QSensorManager::setDefaultBackend(Sensor::sensorType, "steady");
    }
    ~SteadySensor() { QSensorManager::unregisterBackend(Sensor::sensorType, "steady"); }

    QSensorBackend* createBackend(QSensor* sensor) override { return new Backend(sensor, value_); }

private:
    struct Backend final : QSensorBackend {
        Backend(QSensor* sensor, glm::vec3 value) : QSensorBackend(sensor) {
            // Qt keeps the pointer and copies from this object at each newReadingAvailable(), so
            // the reading has to live as long as the backend.
            setReading<Reading>(&reading);
            reading.setX(value.x);
            reading.setY(value.y);
            reading.setZ(value.z);
        }

        void start() override {
            // Queued, so that start() returns before the reading is there. With `this` as its
            // context, the call is dropped if the backend is destroyed first.
            QMetaObject::invokeMethod(
                this, [this] { newReadingAvailable(); }, Qt::QueuedConnection);
        }
        void stop() override {}

        Reading reading;
    };

    glm::vec3 value_;
};

class SensorsTest : public testing::Test {
protected:
    int argc = 0;
    QCoreApplication application{argc, nullptr};
};

TEST_F(SensorsTest, MotionIsGivenInRadiansAndInUnitsOfGravityFromTheTurnAfterItIsEnabled) {
    // Qt gives degrees per second, so 180 about y must come out as pi radians per second.
    const SteadySensor<QGyroscope, QGyroscopeReading> turning({0, 180, 0});
    // Qt gives metres per second squared, so this is one unit of gravity. DeviceMotion turns the
    // sign round, which makes the expected z -1.
    const SteadySensor<QAccelerometer, QAccelerometerReading> onItsBack({0, 0, 9.80665F});
    DeviceMotion motion;
    EXPECT_TRUE(motion.hasGyroscope());
    motion.enableGyroscope();
    motion.enableAccelerometer();
    EXPECT_EQ(motion.rotationRate(), glm::vec3(0));
    EXPECT_FALSE(motion.hasAcceleration());

    // The frame after a component woke and enabled them: its first sample must be a reading.
    QCoreApplication::processEvents();
    EXPECT_NEAR(motion.rotationRate().y, 3.14159, 1e-4);
    EXPECT_NEAR(motion.acceleration().z, -1, 1e-5);
    EXPECT_TRUE(motion.hasAcceleration());
}

TEST_F(SensorsTest, LocationRunsFromTheReceiversFirstFixUntilItIsStopped) {
    QTcpServer receiver;
    receiver.listen(QHostAddress::LocalHost);
    // Declared before `location`, so the socket that the position source reads from outlives it.
    QTcpSocket cable;
    cable.connectToHost(QHostAddress::LocalHost, receiver.serverPort());
    // These waits block on the sockets themselves and need no event loop.
    ASSERT_TRUE(cable.waitForConnected(kPatience) && receiver.waitForNewConnection(kPatience));

    DeviceLocation location([&] {
        auto source =
            std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::RealTimeMode);
        source->setDevice(&cable);
        return source;
    });
    EXPECT_TRUE(location.isEnabledByUser());
    location.start();
    EXPECT_EQ(location.status(), LocationStatus::Initializing);

    // An RMC sentence gives degrees and minutes run together: 4807.038 is 48 + 7.038 / 60 =
    // 48.1173, and 01131.000 is 11 + 31 / 60 = 11.51667. 123519 is the time 12:35:19 UTC. The
    // sentence has no altitude, which is then read as 0.
    receiver.nextPendingConnection()->write(
        "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return location.status() == LocationStatus::Running; }, kPatience));
    const LocationReading fix = location.lastReading();
    EXPECT_NEAR(fix.latitude, 48.1173, 1e-4);
    EXPECT_NEAR(fix.longitude, 11.51667, 1e-4);
    EXPECT_EQ(fix.altitude, 0);
    // The remainder by the seconds of a day drops the date and leaves 45319, the time of day.
    EXPECT_EQ(std::fmod(fix.secondsSince1970, 86400), 12 * 3600 + 35 * 60 + 19);

    location.stop();
    EXPECT_EQ(location.status(), LocationStatus::Stopped);
}

TEST_F(SensorsTest, LocationFailsWithoutAReceiverOrWithOneThatCannotBeRead) {
    DeviceLocation absent([] { return nullptr; });
    EXPECT_FALSE(absent.isEnabledByUser());

    DeviceLocation unplugged([] {
        return std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::RealTimeMode);
    });
    // The source exists but has no device to read from, and the failure shows as soon as start()
    // returns.
    unplugged.start();
    EXPECT_EQ(unplugged.status(), LocationStatus::Failed);
}

}  // namespace
}  // namespace lumenstage
