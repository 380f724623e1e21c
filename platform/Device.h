#pragma once

#include <string>

#include "platform/Math.h"

namespace ff {

class FileSystem;

enum class RuntimePlatform { Desktop, Android };
enum class SystemLanguage { English, Japanese, Other };

// The device and application as the game sees them: screen, quality, language, platform, frame rate,
// where progress is kept, file access and quitting.
class Device {
 public:
  Vec2 screenSize() const { return screenSize_; }
  int screenWidth() const { return static_cast<int>(screenSize_.x); }
  int screenHeight() const { return static_cast<int>(screenSize_.y); }
  void setScreenSize(int width, int height);

  int qualityLevel() const { return qualityLevel_; }
  void setQualityLevel(int level) { qualityLevel_ = level == 0 ? 0 : 1; }

  SystemLanguage systemLanguage() const { return language_; }
  void setSystemLanguage(SystemLanguage language) { language_ = language; }
  // "ja..." in LANGUAGE, LC_ALL, LC_MESSAGES or LANG means Japanese.
  static SystemLanguage languageFromEnvironment();

  RuntimePlatform platform() const { return platform_; }
  void setPlatform(RuntimePlatform platform) { platform_ = platform; }

  // -1 means no cap.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  const std::string& persistentDataPath() const { return dataPath_; }
  void setPersistentDataPath(std::string path) { dataPath_ = std::move(path); }
  FileSystem& files() const { return *files_; }
  void setFiles(FileSystem& files) { files_ = &files; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  Vec2 screenSize_{1080.0f, 1920.0f};
  int qualityLevel_ = 1;
  SystemLanguage language_ = SystemLanguage::English;
  RuntimePlatform platform_ = RuntimePlatform::Desktop;
  int targetFrameRate_ = -1;
  std::string dataPath_;
  FileSystem* files_ = nullptr;
  bool quitRequested_ = false;
};

}  // namespace ff
