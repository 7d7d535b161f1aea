/*
 * Runs the linked tests and fails any during which the log's error count changes, even if its own
 * expectations hold.
 */
#include <gtest/gtest.h>

#include "engine/scene/log.h"

namespace {

/// Fails a test that logs an error outside a `Log::Capture`.
class NoLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { before = engine::Log::ErrorCount(); }
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_EQ(engine::Log::ErrorCount(), before) << "the test logged an error";
  }

  int before = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // GoogleTest takes ownership of an appended listener and deletes it, hence the bare `new`.
  testing::UnitTest::GetInstance()->listeners().Append(new NoLoggedErrors);
  return RUN_ALL_TESTS();
}
