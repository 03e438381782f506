// Fuzz target: arbitrary text through the form-description reader. The text is parsed;
// what parses is written out and parsed again (the writer's text must read back to the
// same text). Then the text, whether it parsed or not, is read into a fresh form with
// every registered class, as the showcase reads its window: the reader makes components
// as it reads, so a syntax error comes with components already made. A refusal with one
// of the toolkit's exceptions is a fine answer.
#include <cstdlib>
#include <string>

#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Headless.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InitializeHeadlessHost();
  return 0;
}

namespace {

// Writing a parsed description and reading it back reaches a fixed point at once.
void CheckRoundTrip(const TFormObject& parsed) {
  const String written = FormatFormText(parsed);
  const String again = FormatFormText(ParseFormText(written));
  if (again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String text(reinterpret_cast<const char*>(data), size);
  try {
    CheckRoundTrip(ParseFormText(text));
  } catch (const Exception&) {
  }
  try {
    TForm form(nullptr);
    ReadForm(&form, text);
    FormatFormText(WriteComponent(&form));
  } catch (const Exception&) {
  }
  return 0;
}
