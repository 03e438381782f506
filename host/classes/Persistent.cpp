/*
 * Implements the fallback of Assign: the target asks the source to copy itself through AssignTo,
 * and if that is not overridden either, the target's AssignError throws, naming both classes.
 */
#include "host/classes/Persistent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

String ClassNameOf(const TObject* object) {
  if (object == nullptr) return "nil";
  const char* mangled = typeid(*object).name();
  int status = 0;
  // The demangler allocates with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  String result = status == 0 && name ? String(name.get()) : String(mangled);
  // Drops any namespace or enclosing class.
  const auto colon = result.rfind("::");
  return colon == String::npos ? result : result.substr(colon + 2);
}

void TPersistent::Assign(TPersistent* Source) {
  if (Source != nullptr) {
    Source->AssignTo(this);
    return;
  }
  AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
  const String source = Source != nullptr ? ClassNameOf(Source) : String("nil");
  throw EConvertError("Cannot assign a " + source + " to a " + ClassNameOf(this) + ".");
}
