// The explorer link: the setting with the hash as one encoded path segment,
// opened through the desktop's URL opener; a failed open shows nothing.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "helper/explorer_link.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "support/url_catcher.h"

namespace {

struct LinkCase {
  const char* hash;
  // An empty page means txPageUrl gives an empty URL.
  const char* page;  // the fully encoded address
};

class ExplorerLinkTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ExplorerLinkTable, AppendsTheHashAsOneEncodedSegment) {
  // The hash becomes one path segment, with '/', '?', '#' and spaces percent-encoded so it can
  // neither climb out of the tx path nor add a query; ".", ".." and "" give an empty URL.
  EXPECT_EQ(ExplorerLink::txPageUrl(QString::fromUtf8(GetParam().hash)).toString(QUrl::FullyEncoded),
            QString::fromUtf8(GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(
    Hashes, ExplorerLinkTable,
    ::testing::Values(
        LinkCase{
            "00ab3f5e9c0d1e2f3a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9012",
            "https://explorer.bitcoin.com/bch/tx/00ab3f5e9c0d1e2f3a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9012"},
        LinkCase{"../../address/x", "https://explorer.bitcoin.com/bch/tx/..%2F..%2Faddress%2Fx"}, LinkCase{"..", ""},
        LinkCase{".", ""}, LinkCase{"", ""},
        LinkCase{"ab?x=1#top", "https://explorer.bitcoin.com/bch/tx/ab%3Fx%3D1%23top"},
        LinkCase{"a b", "https://explorer.bitcoin.com/bch/tx/a%20b"}));

TEST(ExplorerLink, TheSettingIsAPreferenceAndOnlyHttpsOpens) {
  QTemporaryDir dir;
  // Settings go to a temporary directory, so the explorer address set below never reaches the
  // user's own settings.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  Preferences::closeForTesting();
  Preferences& prefs = globalStateContainer().read(sharedPrefsProvider);
  prefs.init();
  UrlCatcher catcher;

  // The default address opens first, then a custom https one; catcher.opened collects each URL
  // given to the opener.
  EXPECT_TRUE(ExplorerLink::openTxPage(QStringLiteral("abc")));
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened.front().toString(), QStringLiteral("https://explorer.bitcoin.com/bch/tx/abc"));

  prefs.setExplorerTxPageAddress(QStringLiteral("https://example.org/bch/tx/"));
  EXPECT_TRUE(ExplorerLink::openTxPage(QStringLiteral("abc")));
  ASSERT_EQ(catcher.opened.size(), 2);
  EXPECT_EQ(catcher.opened.back().toString(), QStringLiteral("https://example.org/bch/tx/abc"));

  // Addresses that are not https are refused, and the count stays at the two earlier opens.
  for (const char* address : {"file:///etc/", "javascript:alert(1)//", "not an address"}) {
    prefs.setExplorerTxPageAddress(QString::fromLatin1(address));
    EXPECT_FALSE(ExplorerLink::openTxPage(QStringLiteral("abc"))) << address;
  }
  EXPECT_EQ(catcher.opened.size(), 2);

  prefs.setExplorerTxPageAddress(QString());
  // Clearing the setting brings back the default address.
  EXPECT_EQ(prefs.explorerTxPageAddress(), ExplorerLink::defaultTxPageAddress);
  // Closed before dir goes out of scope and removes the settings file.
  Preferences::closeForTesting();
}

TEST(ExplorerLink, WithoutABrowserNothingIsShownAndNothingThrows) {
  // No URL handler and no desktop under the offscreen platform.
  EXPECT_NO_THROW(ExplorerLink::openTxPage(QStringLiteral("abc")));
}

}  // namespace
