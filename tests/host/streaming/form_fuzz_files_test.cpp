// The form fuzz target's seeds and every text it once crashed on, through the normal
// build: the seeds (the showcase's pages) read into a form, and each hostile text reads
// or is refused with one of the toolkit's exceptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "support/ResourceFiles.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const char* kind) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(TOLVEX_SOURCE_DIR) / "fuzz" / kind / "form"))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

String TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(FormFuzzFiles, TheSeedsReadIntoAForm) {
  RegisterAllResourceFiles();
  const auto seeds = FilesOf("corpus");
  ASSERT_FALSE(seeds.empty());
  for (const fs::path& file : seeds) {
    TForm form(nullptr);
    EXPECT_NO_THROW(ReadForm(&form, TextOf(file))) << file;
    EXPECT_GT(form.ComponentCount(), 0) << file;
  }
}

TEST(FormFuzzFiles, HostileTextsReadOrAreRefusedWithAnError) {
  const auto regressions = FilesOf("regressions");
  ASSERT_FALSE(regressions.empty());
  for (const fs::path& file : regressions) {
    TForm form(nullptr);
    try {
      ReadForm(&form, TextOf(file));
    } catch (const EFormError& e) {
      EXPECT_NE(e.Message().find("line"), String::npos) << file << ": " << e.Message();
    }
  }
}
