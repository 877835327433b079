#pragma once
// A world with one test scene whose content each test builds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace wstest {

// Records lifecycle calls as "name:event".
struct Log {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
  bool has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
  int count(const std::string& s) const { return int(std::count(lines.begin(), lines.end(), s)); }
  int indexOf(const std::string& s) const {
    auto it = std::find(lines.begin(), lines.end(), s);
    return it == lines.end() ? -1 : int(it - lines.begin());
  }
};

class Probe : public ws::Component {
  WS_COMPONENT(Probe)
 public:
  Probe(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void awake() override { log_->add(tag_ + ":awake"); }
  void onEnable() override { log_->add(tag_ + ":enable"); }
  void start() override { log_->add(tag_ + ":start"); }
  void update() override {
    updates++;
    if (onUpdate) onUpdate();
  }
  void lateUpdate() override { lateUpdates++; }
  void onDisable() override { log_->add(tag_ + ":disable"); }
  void onDestroy() override { log_->add(tag_ + ":destroy"); }
  int updates = 0;
  int lateUpdates = 0;
  std::function<void()> onUpdate;

 private:
  Log* log_;
  std::string tag_;
};

class WorldTest : public ::testing::Test {
 protected:
  Log log;  // outlives the world, whose teardown still logs
  ws::World world{7};
  std::function<void(ws::World&, ws::Scene&)> content;
  // Registers a scene built by `content` and runs the frame that activates it.
  void load(const std::string& name = "Test") {
    world.registerScene(name, [this](ws::World& w, ws::Scene& s) {
      if (content) content(w, s);
    });
    world.loadScene(name);
    world.frame(0.0);
  }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }
};

}  // namespace wstest
