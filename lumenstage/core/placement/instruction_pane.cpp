/*
 * Turns one ARInstruction into what the bottom pane shows: it fills the placeholders in the texts,
 * switches the parts on or off and then lays the pane out again. The words for the placeholders
 * must be set beforehand, which ARSetup does in start().
 */
#include "lumenstage/core/placement/instruction_pane.h"

#include "lumenstage/scene/canvas/stack.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/text_tools.h"

namespace lumenstage {

void ARInstruction::describe(RecordType<ARInstruction>& type) {
    type.field("headerText", &ARInstruction::headerText)
        .field("bodyText", &ARInstruction::bodyText)
        .field("icon", &ARInstruction::icon)
        .field("startButton", &ARInstruction::startButton)
        .field("rescanButton", &ARInstruction::rescanButton)
        .field("continueButton", &ARInstruction::continueButton)
        .field("video", &ARInstruction::video)
        .field("HandDisplay3D", &ARInstruction::HandDisplay3D)
        .field("tapButton", &ARInstruction::tapButton)
        .field("paginationStatus", &ARInstruction::paginationStatus);
}

void InstructionPane::updateBottomPane(const ARInstruction& instruction) const {
    // Replaced at display time, so one instruction serves different experiences: with the surface
    // "floor", "Find the {surface}" reads "Find the floor".
    Header->text = replaceAll(instruction.headerText, "{surface}", SurfaceString);
    // The advice goes in first, because it may name the surface itself.
    Body->text = replaceAll(replaceAll(instruction.bodyText, "{advice}", AdviceString), "{surface}",
                            SurfaceString);

    // Each part is set either way, so nothing stays visible from the instruction before.
    ARIcon->setActive(instruction.icon);
    StartButton->setActive(instruction.startButton);
    RescanButton->setActive(instruction.rescanButton);
    ContinueButton->setActive(instruction.continueButton);
    VideoDisplay->setActive(instruction.video);
    tapButton->setActive(instruction.tapButton);
    HandDisplay3D->setActive(instruction.HandDisplay3D);

    using Page = ARInstruction::pagination;
    const Page page = instruction.paginationStatus;
    // The values one, two and three are 0, 1 and 2 and serve as phase numbers below. Slider and
    // none, 3 and 4, have no dots.
    const bool hasDots = page != Page::slider && page != Page::none;
    slider->object().setActive(page == Page::slider);
    paginator->object().setActive(hasDots);
    if (hasDots) {
        paginator->ShowOnlyPhase(static_cast<int>(page));
    }
    // Comes last, because the new texts and the parts shown decide the layout.
    rebuildLayout(*BottomPane);
}

}  // namespace lumenstage
