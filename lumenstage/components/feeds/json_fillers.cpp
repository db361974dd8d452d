/*
 * Two components walk an authored list, ask a parser for the text at each path and give it to a
 * canvas text or a picture loader. An answer may come during the call or later, so both look
 * straight after asking whether the target has something to show. If not, they fall back to a
 * default or switch the target off. The callbacks copy the handle instead of referring to the
 * list, since they can run after the loop has ended.
 */
#include "lumenstage/components/feeds/json_fillers.h"

#include "lumenstage/components/ui/url_sprite_loader.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void JSONTextFiller::JSONFillData::describe(RecordType<JSONFillData>& type) {
    type.field("Path", &JSONFillData::Path).field("Display", &JSONFillData::Display);
}

void JSONTextFiller::describe(ComponentType<JSONTextFiller>& type) {
    type.field("DisplaysToFill", &JSONTextFiller::DisplaysToFill)
        .field("parser", &JSONTextFiller::parser)
        .field("DeactivateIfInvalid", &JSONTextFiller::DeactivateIfInvalid)
        .field("DefaultText", &JSONTextFiller::DefaultText)
        .operation("FillData", &JSONTextFiller::FillData);
}

void JSONTextFiller::FillData() {
    for (const JSONFillData& entry : DisplaysToFill) {
        const Handle<Text>& display = entry.Display;
        parser->GetJSONString(entry.Path,
                              [display](const std::string& text) { display->text = text; });
        // An answer given during the call has filled the text by now. Text from an earlier fill
        // counts too, so a refresh does not replace it with the default while the new value is
        // awaited.
        if (!display->text.empty()) {
            continue;
        }
        if (DeactivateIfInvalid) {
            display->object().setActive(false);
        } else {
            display->text = DefaultText;
        }
    }
}

void JSONImageSelector::JSONImageFillData::describe(RecordType<JSONImageFillData>& type) {
    type.field("Path", &JSONImageFillData::Path)
        .field("spriteLoader", &JSONImageFillData::spriteLoader);
}

void JSONImageSelector::describe(ComponentType<JSONImageSelector>& type) {
    type.field("spritesToFill", &JSONImageSelector::spritesToFill)
        .field("parser", &JSONImageSelector::parser)
        .field("DeactivateIfInvalid", &JSONImageSelector::DeactivateIfInvalid)
        .field("DefaultSprite", &JSONImageSelector::DefaultSprite)
        .operation("FillImages", &JSONImageSelector::FillImages);
}

std::string JSONImageSelector::GetComments() const {
    return "Adds a level of indirection to URLSpriteLoader, so that a bundle can show an image "
           "without knowing at build time which it is or where it lies. For example, the feed can "
           "choose which flag to show in which spot. Needs access to a GenericJSONParser. "
           "Repeating actions can keep it up to date.";
}

void JSONImageSelector::FillImages() {
    for (const JSONImageFillData& entry : spritesToFill) {
        const Handle<URLSpriteLoader>& loader = entry.spriteLoader;
        parser->GetJSONString(entry.Path,
                              [loader](const std::string& url) { loader->LoadImageFromURL(url); });
        // The flag speaks of any picture so far, not of the one just asked for, so a loader that
        // has shown one skips the fallback on later fills.
        if (loader->WasLoadedAtLeastOnce) {
            continue;
        }
        if (DeactivateIfInvalid) {
            loader->object().setActive(false);
        } else {
            // The default goes straight to the Image on the loader's own object, without passing
            // through the loader.
            loader->object().get<Image>().sprite = DefaultSprite;
        }
    }
}

}  // namespace lumenstage
