#pragma once

#include <QWidget>

#include <functional>

class CustomSnackbar;

// The frame of every page but the settings page: the page's own content in
// the main area and, beside it in the proportion 25 to 10, the side area:
// the chat panel while the chat shows, else the page's information bar (or
// an empty box for pages without one). The snackbar lies over the whole page.
class PageFrame : public QWidget {
  Q_OBJECT
 public:
  using Factory = std::function<QWidget*(QWidget* parent)>;

  // `infoBar` may be empty: the side area is then empty while the chat is hidden.
  PageFrame(QWidget* mainContent, Factory infoBar, const QString& objectName, QWidget* parent = nullptr);

  QWidget* mainArea() const { return m_main; }
  QWidget* sideContent() const { return m_side; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refreshSide();

  QWidget* m_main;
  Factory m_infoBar;
  QWidget* m_sideArea;
  QWidget* m_side = nullptr;
  bool m_sideIsChat = false;
  bool m_sideBuilt = false;
  CustomSnackbar* m_snackbar;
};

// A page with no side area: the content fills it, with the snackbar over it.
QWidget* withSnackbar(QWidget* content, const QString& objectName, QWidget* parent);
