#pragma once

/// The paths of the module's routes.
namespace puzzlehall::routes {

inline constexpr auto kHome = "/";
inline constexpr auto kArchives = "/archives";
inline constexpr auto kCrossword = "/crossword/puzzle";
inline constexpr auto kQuickCross = "/quickcross/puzzle";
inline constexpr auto kReminder = "/crossword/reminder";
inline constexpr auto kManageNotifications = "/crossword/managenotifications";
inline constexpr auto kStats = "/stats";
inline constexpr auto kFeedback = "/feedback";
inline constexpr auto kAccountManagement = "/accountmanagement";
inline constexpr auto kTestSettings = "/settings/test";
inline constexpr auto kTestViews = "/settings/test/views";
inline constexpr auto kTestTags = "/settings/test/notifications/tags";
inline constexpr auto kSudoku = "/Sudoku";
inline constexpr auto kNewsQuiz = "/PlrgNewsQuiz";

}  // namespace puzzlehall::routes
