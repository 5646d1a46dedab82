#include "my_home_page.h"

#include <QTimer>
#include <QToolButton>

#include <exception>
#include <memory>

#include "api/backend.h"
#include "api/backend_isolate.h"
#include "api/fetch_data_api.h"
#include "app_layout.h"
#include "backgroundaudio.h"
#include "global_state.h"
#include "helper/app_fonts.h"
#include "helper/worker_threads.h"
#include "models/backend/a_loop.h"
#include "models/providers/chat_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "progress_dialog.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/common_widgets/chat_button.h"
#include "widgets/common_widgets/count_badge.h"
#include "widgets/common_widgets/error_dialog.h"
#include "widgets/common_widgets/eula_dialog.h"
#include "widgets/common_widgets/passphrase_dialog.h"
#include "widgets/navigation/active_menu.h"
#include "widgets/navigation/navigator.h"
#include "widgets/pages/spashscreen.h"

namespace {

inline constexpr int chatButtonSide = 75;

void raiseError(const QString& description) {
  globalStateContainer().read(errorProvider).raiseErrorWithParams(description);
}

void showProgressStrip() {
  ProgressDialog progress(navigatorKey().currentContext(), ProgressDialogType::Normal, Qt::LeftToRight);
  progress.style(QColor(255, 255, 255, 102), AppFonts::font(AppFonts::baloo, 22, QFont::Bold), QColor(0xFF004A5Bu));
  progress.show();
}

}  // namespace

MyHomePage::MyHomePage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("myHomePage"));
  new ErrorDialog(this);
  m_chatButton = new QToolButton(this);
  m_chatButton->setObjectName(QStringLiteral("openChatButton"));
  m_chatButton->setFixedSize(chatButtonSide, chatButtonSide);
  m_chatButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  m_chatButton->setCursor(Qt::PointingHandCursor);
  m_chatIcon = new ChatButton(m_chatButton);
  m_chatIcon->setGeometry(8, 8, chatButtonSide - 16, chatButtonSide - 16);
  m_chatBadge = new CountBadge(QStringLiteral("openChatBadge"), m_chatButton);
  ButtonTooltip::attach(m_chatButton, QStringLiteral("Open chat"));
  connect(m_chatButton, &QToolButton::clicked, this, [] {
    StateContainer& cells = globalStateContainer();
    cells.write(chatHiddenProvider, !cells.value(chatHiddenProvider));
    cells.read(eventCountProvider).resetChatCount();
  });
  StateContainer& cells = globalStateContainer();
  watch(this, cells.read(allDataLoadedProvider), [this] { showContent(); });
  for (CellBase* cell :
       std::initializer_list<CellBase*>{&cells.read(chatHiddenProvider), &cells.read(canHideChatProvider),
                                        &cells.read(activeMenuProvider), &cells.read(eventCountProvider)}) {
    cells_detail::connectDeferred(this, *cell, [this] { refreshChatButton(); });
  }
  showContent();
  refreshChatButton();
}

void MyHomePage::showContent() {
  const bool loaded = globalStateContainer().value(allDataLoadedProvider);
  if (m_content && loaded == m_mainShown) return;
  delete m_content;
  if (loaded) {
    m_content = new AppLayout(this);
    BackgroundAudio::instance().stopAudio();
  } else {
    m_content = new SplashScreen(this);
  }
  m_mainShown = loaded;
  m_content->setGeometry(rect());
  m_content->show();
  m_content->lower();
}

void MyHomePage::refreshChatButton() {
  StateContainer& cells = globalStateContainer();
  const bool visible = cells.value(chatHiddenProvider) && cells.value(canHideChatProvider) &&
                       cells.value(activeMenuProvider) != ActiveMenu::settings;
  m_chatButton->setVisible(visible);
  const qint64 unread = cells.value(eventCountProvider).chatCounter;
  m_chatBadge->setCount(unread > 0 ? QString::number(unread) : QString());
  m_chatBadge->placeAt(QPoint(chatButtonSide, 0));
  m_chatButton->raise();
}

void MyHomePage::resizeEvent(QResizeEvent*) {
  if (m_content) m_content->setGeometry(rect());
  m_chatButton->move(width() - chatButtonSide - 16, height() - chatButtonSide - 16);
}

void MyHomePage::showEvent(QShowEvent*) {
  if (m_firstFrameDone) return;
  m_firstFrameDone = true;
  QTimer::singleShot(0, this, &MyHomePage::firstFrame);
}

void MyHomePage::firstFrame() {
  try {
    m_firstRun = Backend::backendFacade().Game.isFirstRun();
  } catch (const std::exception& error) {
    raiseError(QString::fromUtf8(error.what()));
    return;
  }
  if (m_firstRun) {
    showEulaDialog(navigatorKey().currentContext()).then(this, [this](const QVariant&) { showLogin(); });
  } else {
    showLogin();
  }
}

void MyHomePage::showLogin() {
  showPassphraseDialog(navigatorKey().currentContext(), m_firstRun).then(this, [this](const QVariant& result) {
    if (result.canConvert<QStringList>() && result.toStringList().size() == 2) checkLogin(result.toStringList());
  });
}

void MyHomePage::checkLogin(const QStringList& result) {
  Shared<ALoop> checked;
  QString failure;
  try {
    checked = aLoopFromJson(Backend::backendFacade().Game.aTestConnectionToDb(result.value(0)));
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  if (!checked || !checked->succeeded()) {
    raiseError(checked ? checked->errorDescription.value_or(QString()) : failure);
    showLogin();
    return;
  }
  showProgressStrip();
  auto answer = std::make_shared<std::pair<Shared<ALoop>, QString>>();
  WorkerThreads::run(
      [result, answer] {
        try {
          answer->first = loginTask(result);
        } catch (const std::exception& error) {
          answer->second = QString::fromUtf8(error.what());
        }
      },
      this, [this, answer] { onLoginAnswer(answer->first, answer->second); });
}

Shared<ALoop> MyHomePage::loginTask(const QStringList& result) {
  return aLoopFromJson(Backend::backendFacade().Game.aInitialize(result.value(0), result.value(1)));
}

void MyHomePage::onLoginAnswer(const Shared<ALoop>& envelope, const QString& failure) {
  if (envelope && envelope->succeeded()) {
    BackendIsolate::instance().initBackendIsolate(globalStateContainer());
  } else {
    raiseError(envelope ? envelope->errorDescription.value_or(QString()) : failure);
  }
  ProgressDialog(navigatorKey().currentContext(), ProgressDialogType::Normal, Qt::LeftToRight).hide();
}
