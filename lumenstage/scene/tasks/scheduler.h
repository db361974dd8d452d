#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lumenstage/scene/tasks/task.h"

namespace lumenstage {

class Component;

/// A started task together with the tasks that it awaits. Its owner stops it before going away.
class Routine {
public:
    Routine(Component& owner, Task task, std::string name);

    const std::string& name() const { return name_; }
    bool isOver() const { return over_; }

    void resume();
    void resumeIfDue(const Clock& clock);
    void park(Task::Frame frame, Wait& wait);
    void stop();

private:
    Component& owner_;
    Task task_;
    std::string name_;
    Task::Frame innermost_;
    Wait* wait_ = nullptr;
    double parkedAt_ = 0;
    std::uint64_t parkedInFrame_ = 0;
    bool executing_ = false;
    bool over_ = false;
};

/// Resumes a scene's tasks once a frame, in the order in which they were started.
class Scheduler {
public:
    std::shared_ptr<Routine> add(Component& owner, Task task, std::string name);
    void step(const Clock& clock);

private:
    std::vector<std::shared_ptr<Routine>> routines_;
};

}  // namespace lumenstage
