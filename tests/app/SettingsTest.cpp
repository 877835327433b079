#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/Settings.h"

using namespace ws;

TEST(Settings, FileThenEnvironmentThenCommandLine) {
  auto dir = std::filesystem::temp_directory_path() / "ws-settings-test";
  std::filesystem::create_directories(dir);
  auto file = dir / "settings.toml";
  std::ofstream(file) << "log = false\n[adplatform]\ndomain = \"https://file.example\"\nkey = \"k1\"\n"
                      << "[ads]\napp_key = \"a1\"\nseconds = 5\n";
  Settings s;
  s.load(file);
  EXPECT_EQ(s.get("adplatform.domain"), "https://file.example");
  EXPECT_EQ(s.getInt("ads.seconds", 0), 5);
  EXPECT_FALSE(s.getBool("log", true));
  std::string e1 = "WILDSCOPE_ADPLATFORM_DOMAIN=https://env.example", e2 = "WILDSCOPE_ADS_APP__KEY=a2", e3 = "OTHER=x";
  char* env[] = {e1.data(), e2.data(), e3.data(), nullptr};
  s.loadEnvironment(env);
  EXPECT_EQ(s.get("adplatform.domain"), "https://env.example");
  EXPECT_EQ(s.get("ads.app_key"), "a2");
  EXPECT_TRUE(s.setFromArgument("adplatform.domain=http://127.0.0.1:9"));
  EXPECT_FALSE(s.setFromArgument("=nothing"));
  EXPECT_EQ(s.get("adplatform.domain"), "http://127.0.0.1:9");
  EXPECT_EQ(s.getInt("ads.app_key", -1), -1);  // not a number
  EXPECT_EQ(s.get("missing", "fallback"), "fallback");
  std::filesystem::remove_all(dir);
}

TEST(Settings, ABrokenFileIsIgnoredAndSecretsAreRecognised) {
  auto dir = std::filesystem::temp_directory_path() / "ws-settings-broken";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "settings.toml") << "this is = = not toml [";
  Settings s;
  s.load(dir / "settings.toml");
  EXPECT_TRUE(s.keys().empty());
  std::filesystem::remove_all(dir);
  for (const char* k : {"key", "adplatform.key", "ads.app_key", "db.password"}) EXPECT_TRUE(Settings::isSecret(k)) << k;
  for (const char* k : {"adplatform.domain", "ads.placement_id", "keyboard"}) EXPECT_FALSE(Settings::isSecret(k)) << k;
}
