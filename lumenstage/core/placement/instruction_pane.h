#pragma once

#include <array>
#include <string>

#include "lumenstage/components/switching/object_phaser.h"
#include "lumenstage/scene/canvas/controls.h"
#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

/// One state of the pane that guides the user: its texts, and which of its parts show.
struct ARInstruction {
    enum class pagination { one, two, three, slider, none };
    friend constexpr auto namesOf(pagination) {
        return std::array{"one", "two", "three", "slider", "none"};
    }

    static void describe(RecordType<ARInstruction>& type);

    /// May hold "{surface}".
    std::string headerText;
    /// May hold "{advice}" and "{surface}".
    std::string bodyText;
    bool icon = false;
    bool startButton = false;
    bool rescanButton = false;
    bool continueButton = false;
    bool video = false;
    bool HandDisplay3D = false;
    bool tapButton = false;
    pagination paginationStatus = pagination::one;
};

/// The half of ARSetup that shows instructions.
struct InstructionPane {
    void updateBottomPane(const ARInstruction& instruction) const;

    Handle<SceneObject> BottomPane;
    Handle<SceneObject> ARIcon;
    Handle<SceneObject> StartButton;
    Handle<SceneObject> RescanButton;
    Handle<SceneObject> ContinueButton;
    Handle<Text> Header;
    Handle<Text> Body;
    Handle<SceneObject> VideoDisplay;
    Handle<SceneObject> HandDisplay3D;
    Handle<SceneObject> tapButton;
    /// The page dots, as phases 0 to 2.
    Handle<ObjectPhaser> paginator;
    /// Shows the progress of the experience's download.
    Handle<Slider> slider;
    /// Of the current experience.
    std::string SurfaceString;
    std::string AdviceString;
};

}  // namespace lumenstage
