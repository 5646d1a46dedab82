/*
 * Runs the start page. It swaps a splash screen for the main layout when the allDataLoaded cell
 * turns true, keeps the floating chat button and its unread badge in step with four cells, and
 * then drives the login. The login runs in order: first-run check, EULA, passphrase dialog,
 * connection check, login task on a worker, then poll start. Each refusal raises an error and
 * opens the passphrase dialog again.
 */
#include "my_home_page.h"

#include <QTimer>
#include <QToolButton>

#include "app_actions.h"
#include "app_layout.h"
#include "backgroundaudio.h"
#include "helper/app_fonts.h"
#include "helper/compute_helper.h"
#include "helper/theme.h"
#include "models/providers/chat_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/page_location_cells.h"
#include "progress_dialog.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/common_widgets/chat_button.h"
#include "widgets/common_widgets/error_dialog.h"
#include "widgets/common_widgets/eula_dialog.h"
#include "widgets/common_widgets/passphrase_dialog.h"
#include "widgets/kit/count_badge.h"
#include "widgets/kit/navigator.h"
#include "widgets/pages/spashscreen.h"

namespace {

// The chat button's side in pixels; the badge position and the corner offset both come from it.
inline constexpr int chatButtonSide = 75;

void raiseError(const QString& description) {
  globalStateContainer().read(errorProvider).raiseErrorWithParams(description);
}

// Makes a new dialog handle each time, tied to the navigator's current context.
ProgressDialog progressStrip() {
  return ProgressDialog(navigatorKey().currentContext(), ProgressDialogType::Normal, Qt::LeftToRight);
}

void showProgressStrip() {
  ProgressDialog progress = progressStrip();
  progress.style(QColor(255, 255, 255, 102), AppFonts::font(AppFonts::baloo, 22, QFont::Bold),
                 Theme::color(Theme::accent));
  progress.show();
}

}  // namespace

MyHomePage::MyHomePage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("myHomePage"));
  // Parented to the page and not kept in a field; the page's deletion destroys it.
  new ErrorDialog(this);
  m_chatButton = new QToolButton(this);
  m_chatButton->setObjectName(QStringLiteral("openChatButton"));
  m_chatButton->setFixedSize(chatButtonSide, chatButtonSide);
  m_chatButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  m_chatButton->setCursor(Qt::PointingHandCursor);
  m_chatIcon = new ChatButton(m_chatButton);
  // An 8-pixel inset on each side: 75 - 16 gives a 59 x 59 icon.
  m_chatIcon->setGeometry(8, 8, chatButtonSide - 16, chatButtonSide - 16);
  m_chatBadge = new CountBadge(QStringLiteral("openChatBadge"), m_chatButton);
  ButtonTooltip::attach(m_chatButton, QStringLiteral("Open chat"));
  connect(m_chatButton, &QToolButton::clicked, this, [] {
    StateContainer& cells = globalStateContainer();
    // A click flips the chat's hidden flag and clears the unread chat count.
    cells.write(chatHiddenProvider, !cells.value(chatHiddenProvider));
    cells.read(eventCountProvider).resetChatCount();
  });
  StateContainer& cells = globalStateContainer();
  // Each change of the loaded flag re-runs showContent, which rebuilds only when the flag differs
  // from what is shown.
  watch(this, cells.read(allDataLoadedProvider), [this] { showContent(); });
  for (CellBase* cell :
       std::initializer_list<CellBase*>{&cells.read(chatHiddenProvider), &cells.read(canHideChatProvider),
                                        &cells.read(activeMenuProvider), &cells.read(eventCountProvider)}) {
    // Any of these four cells can change the button's visibility or badge, so each one triggers a
    // refresh.
    cells_detail::connectDeferred(this, *cell, [this] { refreshChatButton(); });
  }
  // Both run once here so the page is correct before any cell changes.
  showContent();
  refreshChatButton();
}

void MyHomePage::showContent() {
  const bool loaded = globalStateContainer().value(allDataLoadedProvider);
  // Nothing is rebuilt while the content already shown matches the loaded flag.
  if (m_content && loaded == m_mainShown) return;
  delete m_content;
  if (loaded) {
    m_content = new AppLayout(this);
    // The background sound stops once the main layout replaces the splash screen.
    BackgroundAudio::instance().stopAudio();
  } else {
    m_content = new SplashScreen(this);
  }
  m_mainShown = loaded;
  m_content->setGeometry(rect());
  m_content->show();
  // The content stays below the other children, such as the chat button.
  m_content->lower();
  // The progress strip shown during login stays up until this point.
  if (loaded) progressStrip().hide();
}

void MyHomePage::refreshChatButton() {
  StateContainer& cells = globalStateContainer();
  // The button shows only while the chat is hidden, hiding is allowed and the settings menu is not
  // open.
  const bool visible = cells.value(chatHiddenProvider) && cells.value(canHideChatProvider) &&
                       cells.value(activeMenuProvider) != ActiveMenu::settings;
  m_chatButton->setVisible(visible);
  const qint64 unread = cells.value(eventCountProvider).chatCounter;
  // An empty text for zero or fewer unread messages; for example, 3 shows "3".
  m_chatBadge->setCount(unread > 0 ? QString::number(unread) : QString());
  // At x = 75, the button's right edge, in its top row.
  m_chatBadge->placeAt(QPoint(chatButtonSide, 0));
  m_chatButton->raise();
}

void MyHomePage::resizeEvent(QResizeEvent*) {
  if (m_content) m_content->setGeometry(rect());
  // Kept 16 px from the bottom-right corner: in a 1100 x 650 page the button sits at (1009, 559).
  m_chatButton->move(width() - chatButtonSide - 16, height() - chatButtonSide - 16);
}

void MyHomePage::showEvent(QShowEvent*) {
  if (m_firstFrameDone) return;
  m_firstFrameDone = true;
  // A zero timer runs firstFrame after the event loop regains control, so the first frame can draw
  // before the login starts; the flag makes this happen only on the first show.
  QTimer::singleShot(0, this, &MyHomePage::firstFrame);
}

void MyHomePage::firstFrame() {
  // None means the check failed and its error is reported; the login then opens without the EULA.
  const std::optional<bool> firstRun = AppActions::isFirstRun(AppActions::OnFailure::Report);
  if (!firstRun) {
    // The player is not left on the splash: the error, then the short form.
    showLogin();
    return;
  }
  m_firstRun = *firstRun;
  if (m_firstRun) {
    // The passphrase dialog follows the EULA, whatever the EULA dialog returns.
    showEulaDialog(navigatorKey().currentContext()).then(this, [this](const QVariant&) { showLogin(); });
  } else {
    showLogin();
  }
}

void MyHomePage::showLogin() {
  showPassphraseDialog(navigatorKey().currentContext(), m_firstRun).then(this, [this](const QVariant& result) {
    // Only a result of exactly two strings goes on to the check; any other result opens no further
    // dialog.
    if (result.canConvert<QStringList>() && result.toStringList().size() == 2) checkLogin(result.toStringList());
  });
}

void MyHomePage::checkLogin(const QStringList& result) {
  // Only the first of the two entries is checked here; a refusal raises an error and reopens the
  // form.
  const std::optional<QString> refusal = AppActions::connectionRefusal(result.value(0));
  if (refusal) {
    raiseError(*refusal);
    showLogin();
    return;
  }
  showProgressStrip();
  // The login task runs with both entries on a worker; the answer is mapped to a refusal text, and
  // a thrown exception's message is used as the refusal.
  ComputeHelper::runOnWorker(result, &AppActions::loginTask)
      .then(this, [this](const QString& answer) { reported([&] { onLoginAnswer(AppActions::loginRefusal(answer)); }); })
      .onFailed(this, [this](const std::exception& error) {
        reported([&] { onLoginAnswer(QString::fromUtf8(error.what())); });
      });
}

void MyHomePage::onLoginAnswer(const std::optional<QString>& refusal) {
  if (!refusal) {
    // The strip stays up until the main layout shows (showContent).
    AppActions::startPolling().then(this, [](bool started) {
      // A poll start that fails hides the strip and raises an error, with no new login form.
      if (started) return;
      progressStrip().hide();
      raiseError(
          QStringLiteral("The game could not start its background work: the system has no room for "
                         "another thread. Please close the game and start it again."));
    });
    return;
  }
  progressStrip().hide();
  raiseError(*refusal);
  // The form comes back, as the library's state now asks for it: a refused
  // account creation leaves no account, so the first-run form returns.
  if (const auto firstRun = AppActions::isFirstRun(AppActions::OnFailure::Drop)) m_firstRun = *firstRun;
  // m_firstRun is updated only when the recheck succeeds; otherwise the previous value decides
  // which form returns.
  showLogin();
}
