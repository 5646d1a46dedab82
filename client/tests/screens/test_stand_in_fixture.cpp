/*
 * Checks that each StandInTest starts with an existing, empty data folder and that bcr_1_0.so is
 * already loaded when the test runs.
 */
#include <dlfcn.h>

#include <QDir>

#include "support/stand_in_fixture.h"

TEST_F(StandInTest, EachTestStartsInAnEmptyDataFolder) {
  EXPECT_TRUE(QDir(dataDir()).exists());
  EXPECT_TRUE(QDir(dataDir()).isEmpty());
  // RTLD_NOLOAD only returns a handle if the library is already loaded; it never loads it, so a
  // null handle means the fixture did not load it.
  void* handle = dlopen("bcr_1_0.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  using Fn = const char* (*)();
  EXPECT_STREQ(reinterpret_cast<Fn>(dlsym(handle, "M90"))(), "TRUE");
  dlclose(handle);
}
