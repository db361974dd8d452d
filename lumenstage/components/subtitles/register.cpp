/*
 * Puts the subtitle components into the registry, each under the text name given beside its type.
 * The add calls chain on what the one before returns, so a further component is one more link.
 */
#include "lumenstage/components/subtitles/register.h"

#include "lumenstage/components/subtitles/authoring_aids.h"
#include "lumenstage/components/subtitles/enqueuers.h"
#include "lumenstage/components/subtitles/subtitle_file_parser.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerSubtitles(Registry& registry) {
    registry.add<ActionEnqueuer>("ActionEnqueuer")
        .add<AudioSubtitleEnqueuerV2>("AudioSubtitleEnqueuerV2")
        .add<EditAllSubtitlers>("EditAllSubtitlers")
        .add<ExtractTranscripts>("ExtractTranscripts")
        .add<Sanitizer>("Sanitizer")
        .add<SubtitleEnqueuerBehavior>("SubtitleEnqueuerBehavior")
        .add<SubtitleFileParserV2>("SubtitleFileParserV2");
}

}  // namespace lumenstage
