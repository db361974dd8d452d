// What the frame loop adds to the components' own work, how spawning grows with a template, and how
// reading a model grows with its entries.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "lumenstage/core/runtime.h"
#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/scene.h"
#include "tests/lumenstage/support/fake_platform.h"

namespace lumenstage {
namespace {

constexpr double kFrame = 1.0 / 60;

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Takes the two timings in turn, so that both meet the same machine, and compares the best of
/// each: other programs only ever add to a timing, and more often to the longer one.
template <class Measured, class Baseline>
double ratioOf(int rounds, Measured measured, Baseline baseline) {
    double cost = measured();
    double base = baseline();
    for (int round = 1; round < rounds; ++round) {
        cost = std::min(cost, measured());
        base = std::min(base, baseline());
    }
    return cost / base;
}

/// A small piece of work for each frame: a damped spring.
struct Spring {
    void advance() {
        velocity += (Vec3(1, 2, 3) - position) * 0.01F;
        position += velocity * static_cast<float>(kFrame);
        ++steps;
    }

    Vec3 position{0};
    Vec3 velocity{0};
    int steps = 0;
};

struct SpringComponent : Component {
    void update() override { spring.advance(); }

    Spring spring;
};

}  // namespace

// Outside the unnamed namespace, so that the compiler cannot do away with the virtual call.
struct BareUpdater {
    virtual ~BareUpdater() = default;
    virtual void update() = 0;
};

namespace {

struct BareSpring : BareUpdater {
    void update() override { spring.advance(); }

    Spring spring;
};

double sceneFrame() {
    constexpr int kComponents = 10'000;
    constexpr int kRounds = 301;
    constexpr int kFramesEach = 10;
    FakePlatform platform;
    Scene scene(platform.services, runtimeRegistry());
    std::vector<std::unique_ptr<BareUpdater>> bare(kComponents);
    std::ranges::generate(bare, [] { return std::make_unique<BareSpring>(); });
    for (int count = 0; count < kComponents; ++count) {
        scene.createObject("Spring").add<SpringComponent>();
    }

    const auto framesOf = [](auto frame) {
        return [frame] {
            return secondsOf([&] {
                for (int count = 0; count < kFramesEach; ++count) {
                    frame();
                }
            });
        };
    };
    const double ratio = ratioOf(kRounds, framesOf([&] { scene.step(kFrame); }), framesOf([&] {
                                     for (const auto& updater : bare) {
                                         updater->update();
                                     }
                                 }));
    if (scene.find<SpringComponent>()->spring.steps != kRounds * kFramesEach) {
        throw std::logic_error("The components were not updated");
    }
    return ratio;
}

/// Objects in groups of ten, each drawn and wired to the next.
std::string templateOf(int objects) {
    std::string json = R"({"name": "Crowd of )" + std::to_string(objects) + R"(", "children": [)";
    for (int index = 0; index < objects; ++index) {
        json += R"({"name": "Part )" + std::to_string(index) + R"(", "position": [1, 2, 3],
            "components": [{"type": "MeshRenderer", "mesh": "cube"},
              {"type": "ScoreKeeper", "onIncrement": [{"component": "ScoreKeeper",
                "operation": "ResetScore", "target": "Part )" +
                std::to_string((index + 1) % objects) + "\"}]}]";
        json += index % 10 == 0 ? R"(, "children": [)" : index % 10 == 9 ? "}]}," : "},";
    }
    json.back() = ']';
    return json + "}";
}

double spawnGrowth() {
    FakePlatform platform;
    Scene scene(platform.services, runtimeRegistry());
    const auto description = std::make_shared<std::string>(
        R"({"format": 1, "templates": [)" + templateOf(10'000) + "," + templateOf(1'000) + "]}");
    const auto bundle =
        std::make_shared<Bundle>(scene, BundleFiles{{Bundle::kDescription, description}});

    const auto spawnOf = [&](std::size_t index) {
        return [&, crowd = bundle->loadTemplate(index)] {
            const double seconds = secondsOf([&] {
                crowd->instantiate();
                scene.step(kFrame);
            });
            bundle->destroyInstances();
            scene.step(kFrame);
            return seconds;
        };
    };
    return ratioOf(31, spawnOf(0), spawnOf(1));
}

/// Seconds to read a bundle whose one model has that many nodes under its scene's one.
double secondsForNodes(int count) {
    FakePlatform platform;
    Scene scene(platform.services, runtimeRegistry());
    std::string nodes = R"({"children": [)";
    for (int index = 1; index <= count; ++index) {
        nodes += std::to_string(index) + (index == count ? "]}" : ",");
    }
    for (int index = 1; index <= count; ++index) {
        nodes += R"(, {"name": "Part )" + std::to_string(index) + R"("})";
    }
    const BundleFiles files{
        {Bundle::kDescription,
         std::make_shared<std::string>(
             R"({"format": 1, "templates": [{"name": "Crowd", "model": "crowd.gltf"}]})")},
        {"crowd.gltf",
         std::make_shared<std::string>(
             R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [)" + nodes +
             "]}")}};
    const auto bundle = std::make_shared<Bundle>(scene, files);
    return secondsOf([&] { bundle->loadTemplate(0); });
}

/// A model of many entries against one of a tenth as many, per entry: about 1 when each costs the
/// same however many there are.
double modelGrowth() {
    constexpr int kFew = 2'000;
    return ratioOf(
        5, [] { return secondsForNodes(10 * kFew); }, [] { return 10 * secondsForNodes(kFew); });
}

}  // namespace
}  // namespace lumenstage

int main() {
    std::printf("scene_frame %.2f 2\n", lumenstage::sceneFrame());
    std::printf("spawn_growth %.2f 12\n", lumenstage::spawnGrowth());
    std::printf("model_growth %.2f 2\n", lumenstage::modelGrowth());
}
