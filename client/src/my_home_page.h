#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class ChatButton;
class CountBadge;
class QToolButton;

// The start page: the splash screen until the first full data set is loaded,
// then the main layout; the invisible error dialog; the floating "Open chat"
// button. After its first frame it runs the login: the EULA on a first run,
// the passphrase dialog, a check of the passphrase, and the library's
// initialisation on a login worker behind the progress strip. A successful
// initialisation starts the poll worker.
class MyHomePage : public QWidget {
  Q_OBJECT
 public:
  explicit MyHomePage(QWidget* parent = nullptr);

  // The login steps (public for the start and for tests).
  void showLogin();
  void checkLogin(const QStringList& result);
  bool isFirstRun() const { return m_firstRun; }
  QWidget* content() const { return m_content; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void firstFrame();
  void onLoginAnswer(const std::optional<QString>& refusal);
  void showContent();
  void refreshChatButton();

  bool m_firstRun = false;
  bool m_firstFrameDone = false;
  bool m_mainShown = false;
  QWidget* m_content = nullptr;
  QToolButton* m_chatButton = nullptr;
  ChatButton* m_chatIcon = nullptr;
  CountBadge* m_chatBadge = nullptr;
};
