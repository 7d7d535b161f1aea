/*
 * Checks that a row is found by its id and not by its position, and that an id without a row gives
 * the first row and a logged message.
 */
#include "content/vehicles/catalogue.h"

#include <gtest/gtest.h>

namespace content {
namespace {

using Id = Config::CarEnum;

TEST(Catalogue, FindsARowByItsIdWhereverItStands) {
  const CarRow rows[] = {{Id::Default, "first"}, {Id::Sky, "inserted"}, {Id::AudiA8, "second"}};
  EXPECT_STREQ(RowOf<CarRow>(rows, Id::AudiA8).Name, "second");
  EXPECT_STREQ(RowOf<CarRow>(rows, Id::Sky).Name, "inserted");
  Log::Capture log;
  EXPECT_STREQ(RowOf<CarRow>(rows, Id::Van).Name, "first");
  EXPECT_TRUE(log.Contains("No vehicle has the id"));
}

}  // namespace
}  // namespace content
