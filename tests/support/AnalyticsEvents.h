/*
 * Turns each line of the analytics file into one string of plain words; without a file the list is
 * empty.
 */
#pragma once

#include <algorithm>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/storage/Files.h"

namespace Platform {

/// The events in the analytics file, without their times and punctuation: "LevelCompleted levelNumber 1 stars 3".
inline std::vector<std::string> AnalyticsEvents() {
    const std::filesystem::path file = Application::GetFolders().persistentData / "analytics.jsonl";
    std::istringstream lines(Files::Exists(file) ? Files::Read(file) : "");
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        // Names and numbers survive as words, as whatever is no letter or digit becomes a space:
        // `"stars":3` reads as `stars 3`, but 2.5 would read as `2 5`.
        std::ranges::replace_if(
            line, [](unsigned char c) { return !std::isalnum(c); }, ' ');
        std::istringstream words(line.substr(line.find("event") + 5));
        std::string& event = events.emplace_back();
        for (std::string word; words >> word;) {
            event += word == "parameters" ? "" : (event.empty() ? "" : " ") + word;
        }
    }
    return events;
}

}  // namespace Platform
