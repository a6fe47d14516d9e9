#pragma once

#include "core/link/LinkFailure.h"
#include "core/link/LinkTransfer.h"
#include "core/link/PortError.h"

#include <string>
#include <string_view>

namespace ktr {

class UiTexts;

// The link's words for a person, in the current language: what a running transfer is doing,
// why one failed, and why a port cannot be opened. The window and ktr640-cli show the same.

// "Reading channel 57 of 128".
std::string stageText(const TransferStage& stage, TransferDirection direction,
                      const UiTexts& texts);
// The line under the link failure notice: where the transfer stopped and why.
std::string failureLine(const LinkFailure& failure, const UiTexts& texts);
// Why a port cannot be opened, with what to do about it.
std::string portErrorText(const PortError& error, const UiTexts& texts);
// How far a cancelled transfer got; for a write, that the radio holds part of the codeplug, or,
// once the write was complete, that the radio holds all of it and verifying stopped.
std::string cancelText(const LinkFailure& failure, TransferDirection direction,
                       const UiTexts& texts);
// A notice with the line that says why below it (the notice alone when the pack gives it no
// text, the line alone).
std::string noticeWithCause(const std::string& notice, const std::string& cause);
// A block of the memory map by its name: a numbered one (channel, call-list or cleared-area
// block) with its number, and its address.
std::string blockPlace(int address, const UiTexts& texts);
// Bytes as hex digit pairs, spaced for reading: "06 06 76 65".
std::string spacedHex(std::string_view pairs);

} // namespace ktr
