#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lumenstage/components/feeds/generic_json_parser.h"

namespace lumenstage {

class Text;
class URLSpriteLoader;
struct Sprite;

/// Fills texts of the canvas from a feed.
class JSONTextFiller : public Component {
public:
    struct JSONFillData {
        static void describe(RecordType<JSONFillData>& type);

        std::string Path;
        Handle<Text> Display;
    };

    static void describe(ComponentType<JSONTextFiller>& type);

    /// A display that is still empty gets `DefaultText` at once, and its value when that arrives.
    void FillData();

    std::vector<JSONFillData> DisplaysToFill;
    Handle<GenericJSONParser> parser;
    /// Switches an empty display off instead, and leaves it off.
    bool DeactivateIfInvalid = false;
    std::string DefaultText;
};

/// Hands addresses from a feed to picture loaders.
class JSONImageSelector : public NCStageBehaviour {
public:
    struct JSONImageFillData {
        static void describe(RecordType<JSONImageFillData>& type);

        std::string Path;
        Handle<URLSpriteLoader> spriteLoader;
    };

    static void describe(ComponentType<JSONImageSelector>& type);
    std::string GetComments() const override;

    /// A loader that has never loaded a picture shows `DefaultSprite` meanwhile.
    void FillImages();

    std::vector<JSONImageFillData> spritesToFill;
    Handle<GenericJSONParser> parser;
    /// Switches such a loader off instead.
    bool DeactivateIfInvalid = false;
    std::shared_ptr<Sprite> DefaultSprite;
};

}  // namespace lumenstage
