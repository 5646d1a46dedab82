/*
 * Builds the frame shared by the pages and keeps its side area in step with the chat-hidden cell.
 * The constructor lays the main content and the side area side by side, creates the snackbar and
 * watches the cell; refreshSide then replaces the side widget with a chat panel or the page's
 * information bar. withSnackbar makes the simpler page with no side area.
 */
#include "widgets/pages/page_frame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "models/providers/global_state.h"
#include "helper/theme.h"
#include "models/providers/chat_provider.h"
#include "widgets/common_widgets/custom_snackbar.h"
#include "widgets/pages/chat.h"

namespace {
void paintPageBackground(QWidget* page) {
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, Theme::color(Theme::accent));
  page->setPalette(palette);
}
}  // namespace

PageFrame::PageFrame(QWidget* mainContent, Factory infoBar, const QString& objectName, QWidget* parent)
    : QWidget(parent), m_main(mainContent), m_infoBar(std::move(infoBar)), m_sideArea(new QWidget(this)) {
  setObjectName(objectName);
  paintPageBackground(this);
  m_sideArea->setObjectName(objectName + QStringLiteral("Side"));
  auto* sideLayout = new QVBoxLayout(m_sideArea);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The stretches share spare width 25 to 10: of 350 spare pixels the main area gets 250 and the
  // side area 100.
  row->addWidget(mainContent, 25);
  row->addWidget(m_sideArea, 10);
  // The snackbar is a child of the frame but not in the row, so it lies over both areas.
  m_snackbar = new CustomSnackbar(this);
  watch(this, globalStateContainer().read(chatHiddenProvider), [this] { refreshSide(); });
  refreshSide();
}

void PageFrame::refreshSide() {
  const bool showChat = !globalStateContainer().value(chatHiddenProvider);
  // m_sideBuilt forces the first build even when showChat matches the default of m_sideIsChat.
  if (m_sideBuilt && showChat == m_sideIsChat) return;
  m_sideBuilt = true;
  m_sideIsChat = showChat;
  // m_side is reset so it stays null when the chat is hidden and no information bar factory was
  // given.
  delete m_side;
  m_side = nullptr;
  if (showChat) {
    m_side = new Chat(m_sideArea);
  } else if (m_infoBar) {
    m_side = m_infoBar(m_sideArea);
  }
  if (m_side) m_sideArea->layout()->addWidget(m_side);
  // Raised after every swap so the newly added side widget does not cover the snackbar.
  m_snackbar->raise();
}

// Keeps the snackbar on top whenever the frame is resized.
void PageFrame::resizeEvent(QResizeEvent*) { m_snackbar->raise(); }

QWidget* withSnackbar(QWidget* content, const QString& objectName, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(objectName);
  paintPageBackground(page);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
  // The snackbar is not stored; the page owns it as a child.
  new CustomSnackbar(page);
  return page;
}
