#pragma once
// How a network-B video ended.

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

}  // namespace engine
