#pragma once

namespace toolkit {

/// The operating system that the host says it runs on.
enum class TargetPlatform { Android, Ios, Other };

}  // namespace toolkit
