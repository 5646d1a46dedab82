/*
 * Opens the game library, resolves its functions lazily into caller-owned slots, calls them with
 * up to six UTF-8 texts and decodes their answers strictly. `call` looks its function up through
 * `lookUp` and picks the pointer type by the number of arguments. `decodeStrict` copies the answer
 * before the next library call can reuse its buffer.
 */
#include "api/native_library.h"

#include <dlfcn.h>

#include <QStringDecoder>

#include <array>
#include <string>

#include "api/backend_error.h"

namespace native {

namespace {

using Text = const char*;
using Fn0 = Text (*)();
using Fn1 = Text (*)(Text);
using Fn2 = Text (*)(Text, Text);
using Fn3 = Text (*)(Text, Text, Text);
using Fn4 = Text (*)(Text, Text, Text, Text);
using Fn5 = Text (*)(Text, Text, Text, Text, Text);
using Fn6 = Text (*)(Text, Text, Text, Text, Text, Text);

// The slot is written only after a successful look-up, so a failed name stays unresolved and the
// next call tries again.
void* lookUp(void* library, void*& slot, const char* symbol) {
  if (slot) return slot;
  // Clears any earlier loader error, so the message read below belongs to this `dlsym`.
  dlerror();
  void* found = dlsym(library, symbol);
  if (!found) {
    const char* why = dlerror();
    throw BackendError(std::string("Unable to find ") + symbol + " in the backend library" +
                       (why ? std::string(": ") + why : std::string()));
  }
  slot = found;
  return found;
}

// Reinterprets the looked-up address as the function type the call needs; the argument count alone
// decides which type that is.
template <class Fn>
Fn as(void* fn) {
  return reinterpret_cast<Fn>(fn);
}

}  // namespace

// On systems other than Linux this always throws before trying the loader.
void* openLibrary() {
#if !defined(__linux__)
  throw BackendError("Unable to load backend library.");
#endif
  // RTLD_NOW resolves every reference at load time, so a library with unmet dependencies fails
  // here rather than at its first call; RTLD_LOCAL keeps its symbols out of the global namespace.
  void* handle = dlopen(libraryFileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    throw BackendError(why ? why : "Unable to load backend library.");
  }
  return handle;
}

const char* call(void* library, void*& slot, const char* symbol, std::initializer_list<QByteArray> args) {
  void* fn = lookUp(library, slot, symbol);
  // QByteArray keeps a terminating NUL after its data: each argument is one
  // buffer of its UTF-8 length plus one, released when the call has returned.
  if (args.size() > 6) throw BackendError(std::string(symbol) + ": too many arguments");
  // Zero-initialised, so unused places hold null pointers; only the first `n` are passed.
  std::array<Text, 6> a{};
  std::size_t n = 0;
  for (const QByteArray& arg : args) a[n++] = arg.constData();
  // The count picks the signature, e.g. two texts call the function as `Fn2` with `a[0]` and
  // `a[1]`.
  switch (n) {
    case 0:
      return as<Fn0>(fn)();
    case 1:
      return as<Fn1>(fn)(a[0]);
    case 2:
      return as<Fn2>(fn)(a[0], a[1]);
    case 3:
      return as<Fn3>(fn)(a[0], a[1], a[2]);
    case 4:
      return as<Fn4>(fn)(a[0], a[1], a[2], a[3]);
    case 5:
      return as<Fn5>(fn)(a[0], a[1], a[2], a[3], a[4]);
    case 6:
      return as<Fn6>(fn)(a[0], a[1], a[2], a[3], a[4], a[5]);
    default:
      throw BackendError(std::string(symbol) + ": too many arguments");
  }
}

// A null answer throws. Otherwise the text is read up to its first NUL.
QString decodeStrict(const char* text, const char* symbol) {
  if (!text) throw BackendError(std::string(symbol) + " returned no text");
  // ConvertInitialBom keeps a leading byte order mark in the text as U+FEFF instead of dropping
  // it.
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  QString decoded = decoder.decode(QByteArrayView(text));
  if (decoder.hasError()) throw BackendError(std::string(symbol) + " returned text that is not valid UTF-8");
  return decoded;
}

}  // namespace native
