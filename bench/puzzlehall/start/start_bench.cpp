// A first launch of the module, with nothing stored and the example server on loopback, against a
// bare window: the time from starting the process to the frame with today's puzzle, and the peak of
// resident memory until the screen has come to rest.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "tests/support/example_server.h"

namespace {

constexpr int kRounds = 11;
/// Long enough for what follows the first frame: the banner and the navigation bar's requests.
constexpr unsigned long kSettlingMs = 700;

struct Cost {
    double nanoseconds;
    double peakKilobytes;
};

double peakKilobytesOf(const QProcess& process) {
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly)) {
        qFatal("Cannot read the status of %s", qPrintable(process.program()));
    }
    const QString line = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    return line.toDouble();
}

Cost launch(const QString& program, const QStringList& arguments = {}) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains("drawn\n")) {
        if (!process.waitForReadyRead()) {
            qFatal("%s drew nothing: %s", qPrintable(program),
                   process.readAllStandardError().constData());
        }
        output += process.readAllStandardOutput();
    }
    const auto nanoseconds = static_cast<double>(timer.nsecsElapsed());
    QThread::msleep(kSettlingMs);
    const Cost cost{nanoseconds, peakKilobytesOf(process)};
    process.kill();
    process.waitForFinished();
    return cost;
}

double medianOf(std::vector<Cost> costs, double Cost::* measure) {
    std::ranges::sort(costs, {}, measure);
    return costs[costs.size() / 2].*measure;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const test_support::ExampleServer server;
    std::vector<Cost> bare;
    std::vector<Cost> home;
    for (int round = 0; round < kRounds; ++round) {
        const QTemporaryDir data;
        bare.push_back(launch(BARE_WINDOW));
        home.push_back(launch(HOME_SCREEN, {server.settingsJson(), data.path()}));
    }
    const auto ratioOf = [&](double Cost::* measure) {
        return medianOf(home, measure) / medianOf(bare, measure);
    };
    std::printf("start_time %.2f 2\n", ratioOf(&Cost::nanoseconds));
    std::printf("start_memory %.2f 1.6\n", ratioOf(&Cost::peakKilobytes));
}
