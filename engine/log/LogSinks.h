#pragma once
// Internal to engine/log: lets a LogCapture attach its recording sink to the engine logger.
// Capture sinks receive every level, whatever SetLevel() chose for stderr and the file.

#include <memory>

#include <spdlog/sinks/sink.h>

namespace engine::log::detail {

void AddCaptureSink(std::shared_ptr<spdlog::sinks::sink> sink);
void RemoveCaptureSink(const std::shared_ptr<spdlog::sinks::sink>& sink);

}  // namespace engine::log::detail
