/*
 * Checks how settings are gathered from a TOML file, the environment and the command line, and how
 * they are read back as text, numbers and booleans. Most tests fill a Settings object of their own
 * and then query it, so they share nothing but the temporary directory. The last one goes through
 * the global settings that a Game reads while it is constructed, so it must set them first and
 * clear them, the HTTP client and the store afterwards. Bad input is expected to end in a default
 * or an ignored source, not in a failure.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../store/StoreTestSupport.h"
#include "app/Game.h"
#include "platform/app/Settings.h"
#include "platform/net/Http.h"
#include "platform/store/Store.h"

using namespace ws;

TEST(Settings, FileThenEnvironmentThenCommandLine) {
  auto dir = std::filesystem::temp_directory_path() / "ws-settings-test";
  std::filesystem::create_directories(dir);
  auto file = dir / "settings.toml";
  // log stands before the first table header, so its key has no prefix; the keys below a header
  // are read as "adplatform.domain" or "ads.seconds".
  std::ofstream(file) << "log = false\n[adplatform]\ndomain = \"https://file.example\"\nkey = \"k1\"\n"
                      << "[ads]\napp_key = \"a1\"\nseconds = 5\n";
  Settings s;
  s.load(file);
  EXPECT_EQ(s.get("adplatform.domain"), "https://file.example");
  EXPECT_EQ(s.getInt("ads.seconds", 0), 5);
  EXPECT_FALSE(s.getBool("log", true));
  // After the prefix, one underscore stands for a dot and two for a real underscore, in lower
  // case: WILDSCOPE_ADS_APP__KEY becomes ads.app_key. With a single underscore it would name
  // ads.app.key instead.
  std::string e1 = "WILDSCOPE_ADPLATFORM_DOMAIN=https://env.example", e2 = "WILDSCOPE_ADS_APP__KEY=a2", e3 = "OTHER=x";
  // Laid out like the process environment, with a null pointer at the end. The pointers lead into
  // the strings above, which must outlive the call.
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

// A command line is in the process list for every user to read: a secret given there is
// ignored with a warning saying where it belongs, and the file's or environment's holds.
TEST(Settings, ASecretOnTheCommandLineIsIgnoredWithAWarning) {
  Settings s;
  s.set("adplatform.key", "from-the-file");
  // Must exist before the arguments are given, or their warnings would be missed.
  ws::testing::LogCapture log;
  // True here does not mean that the value was stored: an ignored secret still counts as a
  // well-formed argument, unlike "=nothing" in the test above.
  EXPECT_TRUE(s.setFromArgument("adplatform.key=0123456789abcdef0123456789abcdef"));
  EXPECT_TRUE(s.setFromArgument("ads.app_key=k2"));
  EXPECT_EQ(s.get("adplatform.key"), "from-the-file");
  EXPECT_EQ(s.get("ads.app_key"), "");
  EXPECT_TRUE(log.contains("warning", "WILDSCOPE_ADPLATFORM_KEY"));
  EXPECT_TRUE(log.contains("warning", "WILDSCOPE_ADS_APP__KEY"));
  // The warning may name the setting but must not repeat its value, since a log can be read by
  // others too. Half of the value is searched for, so a shortened copy is caught as well.
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
  EXPECT_TRUE(s.setFromArgument("adplatform.domain=https://a.example"));
  EXPECT_EQ(s.get("adplatform.domain"), "https://a.example");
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
  // "keyboard" starts with "key" without being a secret, so matching the beginning of a name is
  // not enough.
  for (const char* k : {"adplatform.domain", "ads.placement_id", "keyboard"}) EXPECT_FALSE(Settings::isSecret(k)) << k;
}

// A settings file that would take the TOML parser too deep, or is far too big, is refused
// whole; the game starts on its defaults.
TEST(Settings, DeepOrHugeFilesAreRefusedBeforeParsing) {
  auto dir = std::filesystem::temp_directory_path() / "ws-settings-deep";
  std::filesystem::create_directories(dir);
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  struct Case {
    const char* what;
    std::string text;
  };
  // 50000 repeats of "a." and a last "a" make a key of 50001 parts.
  const std::string deep = repeat("a.", 50000) + "a";
  // Each text starts with a valid log = false, so finding log unset shows that the whole file was
  // refused, not just its bad part. The bound case has 32 + 1 = 33 parts. The last file holds
  // about 102000 bytes of comments and no nesting, so only its size can be the reason.
  const Case cases[] = {
      {"dotted key", "log = false\n" + deep + " = 1\n"},
      {"table header", "log = false\n[" + deep + "]\nx = 1\n"},
      {"array of tables", "log = false\n[[" + deep + "]]\nx = 1\n"},
      {"inline tables", "log = false\nx = " + repeat("{a = ", 50000) + "1" + repeat("}", 50000) + "\n"},
      {"arrays", "log = false\nx = " + repeat("[", 50000) + repeat("]", 50000) + "\n"},
      {"one level past the bound", "log = false\n" + repeat("a.", 32) + "a = 1\n"},
      {"too big", "log = false\n" + repeat("# a comment line to fill the file\n", 3000)},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before load
    // opens the file.
    std::ofstream(dir / "settings.toml", std::ios::trunc) << c.text;
    Settings s;
    s.load(dir / "settings.toml");
    EXPECT_TRUE(s.keys().empty()) << c.what;
    EXPECT_TRUE(s.getBool("log", true)) << c.what;
  }
  // Quoted dots and dotted values are no nesting; 32 levels are still read.
  std::ofstream(dir / "settings.toml", std::ios::trunc)
      << repeat("a.", 31) << "a = 2\n"
      << "\"a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.u.v.w.x.y.z.0.1.2.3.4.5.6\" = 1\n"
      << "[adplatform]\ndomain = \"https://a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.u.v.w.x.y.z.0.1.2.3.4.5.6\"\n"
      << "[x]\nv = [1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16.5, 17.5, 18.5, "
         "19.5, 20.5, 21.5, 22.5, 23.5, 24.5, 25.5, 26.5, 27.5, 28.5, 29.5, 30.5, 31.5, 32.5, 33.5]\n";
  Settings s;
  s.load(dir / "settings.toml");
  EXPECT_EQ(s.get("adplatform.domain"), "https://a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t.u.v.w.x.y.z.0.1.2.3.4.5.6");
  // 31 repeats and the last "a" give 32 parts, the deepest key accepted.
  EXPECT_EQ(s.getInt(repeat("a.", 31) + "a", 0), 2);
  std::filesystem::remove_all(dir);
}

// Numbers are checked when read: outside a setting's range, or not a number at all,
// gives a warning and the default.
TEST(Settings, NumbersOutOfRangeGiveTheDefault) {
  Settings s;
  // 9223372036854775807 is a valid 64-bit TOML integer but does not fit an int, and 0.5 must not
  // be rounded to 0 or 1. As doubles, 1e300 and 0.5 are read back unchanged.
  s.loadText("huge = 1e300\ntiny = -1e300\nbig = 9223372036854775807\nhalf = 0.5\n", "test");
  EXPECT_EQ(s.getInt("huge", 7), 7);
  EXPECT_EQ(s.getInt("tiny", 7), 7);
  EXPECT_EQ(s.getInt("big", 7), 7);
  EXPECT_EQ(s.getInt("half", 7), 7);
  EXPECT_DOUBLE_EQ(s.getDouble("huge", 0), 1e300);
  EXPECT_DOUBLE_EQ(s.getDouble("half", 0), 0.5);
  struct Case {
    const char* value;
    int expected;
  };
  // Both ends of the range, 1 and 600000, are allowed. 4294967297 is 2^32 + 1 and would turn into
  // an acceptable 1 if it were narrowed before the check; "12x" would pass as 12 if reading
  // stopped at the first bad character.
  const Case cases[] = {{"0", 15000}, {"-5", 15000},  {"600001", 15000}, {"4294967297", 15000}, {"12x", 15000},
                        {"", 15000},  {"nan", 15000}, {"1", 1},          {"600000", 600000},    {"2500", 2500}};
  for (const Case& c : cases) {
    s.set("net.timeout_ms", c.value);
    EXPECT_EQ(s.getInt("net.timeout_ms", 15000, 1, 600000), c.expected) << c.value;
  }
  // Every comparison with nan is false, so a check that only asks whether a value is below 0 or
  // above 600 would let it through. 1e999 is too large for a double.
  for (const char* v : {"nan", "inf", "-1", "601", "1e999"}) {
    s.set("ads.standin.seconds", v);
    EXPECT_DOUBLE_EQ(s.getDouble("ads.standin.seconds", 5, 0, 600), 5) << v;
  }
}

TEST(Settings, TheGameNeverSendsAWebRequestWithoutATimeOut) {
  // Set before the game is built, because its constructor is what applies them. Both values are
  // out of range, so the defaults of 15 and 5 seconds must appear.
  settings().set("net.timeout_ms", "0");
  settings().set("net.connect_timeout_ms", "-1");
  {
    GameOptions o;
    o.memoryStore = true;
    Game game(o);
    EXPECT_EQ(http().config().totalTimeout, std::chrono::milliseconds(15000));
    EXPECT_EQ(http().config().connectTimeout, std::chrono::milliseconds(5000));
  }
  // Empty counts as not set.
  settings().set("net.timeout_ms", "");
  settings().set("net.connect_timeout_ms", "");
  // The game's scope has ended by now, so the global client and store can be dropped without
  // pulling them from under it.
  installHttp(nullptr);
  setStore(nullptr);
}
