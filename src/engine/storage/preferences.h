#pragma once

#include <string>
#include <string_view>

/// The player's stored settings and progress. A key read as another type than it was written gives the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes any change to disk, in a way that survives a kill at any moment. The engine also does so on pause and quit.
/// On a full or read-only disk it warns and returns false; the values stay in memory.
bool Save();

}  // namespace engine::Preferences
