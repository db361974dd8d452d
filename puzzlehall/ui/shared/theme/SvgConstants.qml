pragma Singleton
import QtQuick

// The packaged pictures: for each its asset path, accessibility label and natural size.
// `Illustration` draws an entry.
QtObject {
    readonly property var sparkly_foam_finger:
        entry("sparkly-foam-finger.svg", "Foam Finger", 130, 150)
    readonly property var bottom_blob: entry("bottom-blob.svg", "Blob", 500, 225)
    readonly property var just_trophy: entry("just-trophy.svg", "trophy", 110, 130)
    readonly property var static_confetti: entry("static-confetti.svg", "Confetti", 190, 140)
    readonly property var big_blob: entry("big-blob.svg", "Blob", 500, 300)
    readonly property var amoeba_lower_right:
        entry("amoeba-lower-right.svg", "Shaded Background", 260, 200)
    readonly property var amoeba_upper_left:
        entry("amoeba-upper-left.svg", "Shaded Background", 260, 200)
    readonly property var amoeba_pink: entry("amoeba-pink.svg", "Shaded Background", 180, 160)
    readonly property var complete: entry("complete.svg", "Complete", 24, 24)
    readonly property var player_in_pink: entry("player-in-pink.svg", "Crosswords Player", 110, 100)
    readonly property var cta_bg: entry("cta-bg.svg", "Crosswords Player", 390, 100)
    readonly property var player_in_orange:
        entry("player-in-orange.svg", "Crosswords Player", 146, 112)
    readonly property var person_in_blue: entry("person-in-blue.svg", "Crosswords Player", 110, 100)
    readonly property var person_in_purple: entry("person-in-purple.svg", "Sudoku Player", 140, 120)
    readonly property var quickcross_person_mirror:
        entry("quickcross-person-mirror_tablet.svg", "Quick Cross Player", 140, 120)
    readonly property var global_nav: entry("global-nav.svg", "Crosswords Logo", 150, 40)
    readonly property var plrg_svg_icon: entry("plrg-svg-icon.svg", "Crosswords PLRG Icon", 109, 40)
    readonly property var nav_icon: entry("nav-icon.svg", "Nav icon", 40, 40)
    readonly property var tour_guide_look_right:
        entry("tourguide-look-right.svg", "Tour Guide", 80, 100)
    readonly property var tour_guide_look_left:
        entry("tourguide-look-left.svg", "Tour Guide", 80, 100)
    readonly property var crossword_onboarding_profile:
        entry("crossword-onboarding-profile.svg", "Profile & Stats", 240, 100)
    readonly property var stats_puzzles_solved:
        entry("stats-puzzles-solved.svg", "Puzzles Solved", 60, 60)
    readonly property var stats_solve_rate: entry("stats-solve-rate.svg", "Solve Rate", 60, 60)
    readonly property var stats_fastest_time:
        entry("stats-fastest-time.svg", "Fastest Time", 60, 60)
    readonly property var stats_average_time:
        entry("stats-average-time.svg", "Average Time", 60, 60)
    readonly property var stats_current_streak:
        entry("stats-current-streak.svg", "Current Streak", 60, 60)
    readonly property var stats_longest_streak:
        entry("stats-long-streak.svg", "Longest Streak", 60, 60)

    function entry(file: string, label: string, width: int, height: int): var {
        return { path: "assets/crosswords/images/" + file, label, width, height };
    }
}
