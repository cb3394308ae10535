// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the link shows, as the user sees them.

#include <cstdio>
#include <string>
#include <string_view>

namespace merlin::LinkText {

// Each text is shown to the user exactly as written here, through the form's prompts, status line
// and problem reports, so its wording and spelling are what the user reads.
inline constexpr std::string_view kCantOpenPort = "Can't Open COM Port!";
inline constexpr std::string_view kEditPending = "Set did not end. Do you progress continuation?";
inline constexpr std::string_view kUploadComplete = "UPLOAD COMPLETE";
inline constexpr std::string_view kDownloadComplete = "DOWNLOAD COMPLETE";
inline constexpr std::string_view kGetByteFailed = "(m_pComm->m_QueueRead).GetByte(&data[i]);";
inline constexpr std::string_view kFrequencyRange = "Frequency is out of range or Not setp 5.0Khz";
inline constexpr std::string_view kPleaseAgain = "Please Again !!";
inline constexpr std::string_view kRadioError = "Falcon RADIO ERROR !!";
inline constexpr std::string_view kChecksumError = "Download CheckSum Value Error";
inline constexpr std::string_view kWatchdogThreadFailed = "Timeout control thread create fail";
inline constexpr std::string_view kTimeout = "Timeout Occur, Check Power State";
// These are the port search's three endings: a notice when the radio answers, an error once every
// port index has been tried, and a notice when the user stops the search.
inline constexpr std::string_view kSearchFound = "Successful connection!!";
inline constexpr std::string_view kSearchFailed = "Connection Failure!!";
inline constexpr std::string_view kSearchStopped = "Stop connecting!!";
inline constexpr std::string_view kQueueFull = "m_QueueRead FULL!";
inline constexpr std::string_view kWatchThreadFailed = "Error while creating ThreadWatchComm, ";

// printf formats
inline constexpr const char* kPortPaneFormat = "                   ComPort:%d";
// Takes the one-based COM number; the search passes index + 1, so the port to probe at index 2
// shows as COM3.
inline constexpr const char* kSearchStatusFormat = "CHECKING : COM%d , 'AUTO STOP' Please Any Key ";

// The port pane's text for a port index.
inline std::string PortPane(int index) {
    // The padded prefix plus the digits of any int fit well inside 64 bytes, and snprintf would
    // truncate rather than overrun.
    char pane[64];
    // The index is zero-based and the pane shows it plus one: index 0 gives "ComPort:1" after the
    // leading blanks, matching ComName's COM1.
    std::snprintf(pane, sizeof pane, kPortPaneFormat, index + 1);
    return pane;
}

} // namespace merlin::LinkText
