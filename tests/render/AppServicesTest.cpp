// App services: only web addresses open, what was opened is recorded, the device id is
// stable and says nothing of the machine, the log switch.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "platform/app/AppServices.h"
#include "platform/app/Settings.h"

using namespace ws;

// Both the free check and openUrl run on each row, so the two cannot drift apart. A scheme alone
// is not enough: a host must follow it, and spaces and control characters are refused.
TEST(RenderAppServices, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.com/privacy.html", true},
      {"http://127.0.0.1:8080/protocol.html", true},
      {"HTTPS://Example.com", true},
      {"https://user@example.com/x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n--help", false},
      {"https://example.com\x7f", false},
      {"", false},
      {"--no-sandbox https://example.com", false},
  };
  AppServices s;
  // Counted from the table, so a new row needs no other change; the four accepted rows give 4.
  size_t opened = 0;
  for (auto& c : cases) {
    EXPECT_EQ(isWebUrl(c.url), c.ok) << c.url;
    EXPECT_EQ(s.openUrl(c.url), c.ok) << c.url;
    if (c.ok) ++opened;
  }
  // ASSERT, since front() on an empty vector is undefined.
  ASSERT_EQ(s.openedUrls().size(), opened);  // refused ones are not recorded
  EXPECT_EQ(s.openedUrls().front(), "https://example.com/privacy.html");
}

TEST(RenderAppServices, NamesComeFromSettingsWithDefaults) {
  AppServices s;
  EXPECT_EQ(s.productName(), "Wildscope");
  std::string id = s.deviceId();
  EXPECT_EQ(id.size(), 32u);
  // npos means that no character lies outside lower-case hex.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(s.deviceId(), id);  // stable
  // The names are read at call time, so a change shows through the object built before it.
  settings().set("app.product_name", "Wildscope Test");
  settings().set("app.package_name", "org.example.test");
  EXPECT_EQ(s.productName(), "Wildscope Test");
  EXPECT_EQ(s.packageName(), "org.example.test");
  EXPECT_NE(s.deviceId(), id);  // per product
  // Settings outlive this test, so the names are put back for later ones in the same process.
  settings().set("app.product_name", "Wildscope");
  settings().set("app.package_name", "org.wildscope.game");
}

TEST(RenderAppServices, QuitAndTheLogSwitch) {
  AppServices s;
  EXPECT_FALSE(s.quitRequested());
  s.quit();
  EXPECT_TRUE(s.quitRequested());
  // Whatever level the process runs at is what switching back on must restore.
  auto before = spdlog::get_level();
  s.setLogEnabled(false);
  EXPECT_EQ(spdlog::get_level(), spdlog::level::off);
  EXPECT_FALSE(s.logEnabled());
  s.setLogEnabled(true);
  EXPECT_EQ(spdlog::get_level(), before);
}
