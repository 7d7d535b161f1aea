/*
 * Reads the front page, follows its links into two folders of the repository and checks that each
 * target can be read. Targets that are JPEG pictures must also have the right signature, a
 * moderate size and the expected number.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/storage/files.h"

namespace engine {
namespace {

// The tests run in their own folder, beside the front page.
TEST(Readme, ShowsPicturesAndLinksThatAreInTheRepository) {
  const std::optional<std::string> readme = Files::Read("../README.md");
  ASSERT_TRUE(readme);
  // The first group is the path alone; a link with a '#' in it does not match.
  const std::regex link(R"(\]\(((docs|packages)[^)#]*)\))");
  int pictures = 0;
  for (auto found = std::sregex_iterator(readme->begin(), readme->end(), link); found != std::sregex_iterator();
       ++found) {
    const std::string path = (*found)[1];
    const std::optional<std::string> content = Files::Read("../" + path);
    ASSERT_TRUE(content) << path;
    if (!path.ends_with(".jpg")) continue;
    ++pictures;
    EXPECT_TRUE(content->starts_with("\xFF\xD8\xFF")) << path << " is no JPEG";
    EXPECT_TRUE(content->size() > 10'000 && content->size() < 150'000)
        << path << " has " << content->size() << " bytes";
  }
  EXPECT_EQ(pictures, 4);
}

}  // namespace
}  // namespace engine
