/*
 * Builds the top bar's right-hand column of three pills and refills it from the game data and
 * preference cells. A change in either cell triggers `refresh`. A tap on the balance only flips
 * the satoshi preference; the preference watch then runs `refresh`, which updates the tooltip.
 */
#include "widgets/navigation/top_bar_stats.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "helper/currency_helper.h"
#include "models/providers/preferences.h"
#include "models/providers/game_data_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/navigation/gauge_bar.h"
#include "widgets/navigation/stat_pill.h"

TopBarStats::TopBarStats(QWidget* parent)
    : QWidget(parent),
      m_balance(
          new StatPill(QStringLiteral("assets/icons/bitcoin-cash.png"), 100, QStringLiteral("balancePill"), this)),
      m_players(new StatPill(QStringLiteral("assets/icons/users-online.png"), 100, QStringLiteral("playersOnlinePill"),
                             this)),
      m_meld(new StatPill(QStringLiteral("assets/icons/meld-header-icon.png"), 100, QStringLiteral("meldCountPill"),
                          this)),
      m_meldBar(new GaugeBar(QStringLiteral("meldBar"), m_meld)) {
  setObjectName(QStringLiteral("topBarStats"));
  // The gauge is a child of the meld pill, laid over the pill's value area with 1 px trimmed at
  // the top and 2 px at the bottom.
  m_meldBar->setGeometry(m_meld->valueRect().adjusted(0, 1, 0, -2));
  m_balance->setCursor(Qt::PointingHandCursor);
  // The filter turns the balance pill into a tap target without making it a button.
  m_balance->installEventFilter(this);
  ButtonTooltip::attach(m_players, QStringLiteral("Players online"));
  ButtonTooltip::attach(m_meld, QStringLiteral("Meld count"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addStretch();
  column->addWidget(m_balance);
  column->addWidget(m_players);
  column->addWidget(m_meld);
  column->addStretch();
  StateContainer& cells = globalStateContainer();
  // The first `refresh` runs at the end of construction, so the pills never show their empty
  // initial state.
  watch(this, cells.read(gameDataProvider), [this] { refresh(); });
  watch(this, cells.read(sharedPrefsProvider), [this] { refresh(); });
  refresh();
}

bool TopBarStats::isWalletReady(const QString& walletStatus) {
  return !walletStatus.contains(QStringLiteral("RESCAN IN PROGRESS"));
}

void TopBarStats::refresh() {
  StateContainer& cells = globalStateContainer();
  const auto& answer = cells.value(gameDataProvider);
  const Wallet* wallet = answer ? answer->wallet.get() : nullptr;
  // A wallet that is missing or has no status counts as not ready, the same as one that is
  // rescanning.
  const bool ready = wallet && wallet->walletStatus && isWalletReady(*wallet->walletStatus);
  const bool satoshi = cells.read(sharedPrefsProvider).showSatoshi();
  if (ready) {
    m_balance->setText(CurrencyHelper::getStringValue(wallet->balanceInSatoshi), Qt::white, Qt::AlignRight);
  } else {
    // While the wallet is not ready, the placeholder is shown centred in red instead of the
    // right-aligned white amount.
    m_balance->setText(QStringLiteral("---,----"), QColor(0xFFFF3B30u), Qt::AlignHCenter);
  }
  ButtonTooltip::attach(m_balance, !ready ? QStringLiteral("Unconfirmed, syncing...")
                                          : (satoshi ? QStringLiteral("Show BCH") : QStringLiteral("Show Sat")));
  const Network* network = answer ? answer->network.get() : nullptr;
  // A missing peer count leaves the pill empty rather than showing 0.
  m_players->setText(network && network->noOfConnectedPeers ? QString::number(*network->noOfConnectedPeers)
                                                            : QString());
  const MeldInfo* meld = answer ? answer->meldInfo.get() : nullptr;
  const qint64 count = meld ? meld->meldCount.value_or(0) : 0;
  const qint64 maximum = meld ? meld->maxMeldCount.value_or(0) : 0;
  // A maximum of 0 shows an empty gauge and avoids dividing by zero; a count of 3 with a maximum
  // of 12 fills a quarter and reads "3/12".
  m_meldBar->setValue(maximum > 0 ? static_cast<double>(count) / static_cast<double>(maximum) : 0.0,
                      QStringLiteral("%1/%2").arg(count).arg(maximum));
}

bool TopBarStats::eventFilter(QObject* watched, QEvent* event) {
  // The release is consumed, so each click toggles the preference exactly once.
  if (watched == m_balance && event->type() == QEvent::MouseButtonRelease) {
    auto& prefs = globalStateContainer().read(sharedPrefsProvider);
    prefs.setShowSatoshi(!prefs.showSatoshi());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
