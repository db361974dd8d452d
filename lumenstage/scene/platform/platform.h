#pragma once

namespace lumenstage {

class Analytics;
class Application;
class ArTracker;
class HostClasses;
class Http;
class Input;
class LocationService;
class Log;
class MotionSensors;
class Permissions;
class PictureDecoder;
class Playback;
class Screen;
class Storage;
class Typesetter;
class Volumetrics;

/// Everything that a scene needs from outside itself. The services outlive the scene and all that
/// they hand out, and are for the main thread only unless they say otherwise.
struct Platform {
    Log& log;
    Http& http;
    PictureDecoder& pictures;
    Input& input;
    Screen& screen;
    Storage& storage;
    Application& application;
    HostClasses& hostClasses;
    Permissions& permissions;
    ArTracker& ar;
    Analytics& analytics;
    LocationService& location;
    MotionSensors& motion;
    Playback& playback;
    Volumetrics& volumetrics;
    Typesetter& typesetter;
};

}  // namespace lumenstage
