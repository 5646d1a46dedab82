#pragma once

#include <QWidget>

#include <memory>

class MyHomePage;
class QMessageBox;
class Navigator;

// The application root: the main window (at least 1100 x 650) titled with
// the library's version text, the shared look (accent 0xFF004A5B, default
// font "OpenSans", white button text), the root navigator attached to
// `navigatorKey`, and the start page `MyHomePage`.
class MyApp : public QWidget {
  Q_OBJECT
 public:
  static inline constexpr QSize minimumWindow{1100, 650};

  explicit MyApp(const QString& title, QWidget* parent = nullptr);

  MyHomePage* home() const { return m_home; }
  Navigator* navigator() const { return m_navigator; }

  // The theme every screen shares (set on the application once).
  static void applyTheme();

  // The start-up steps before the root runs, in order: the text table and
  // the image cache (loading the game library), the preference store (not
  // waited for), the landscape request, the version text (returned as the
  // title), the background sound and the sound folder. A library that cannot
  // be loaded throws, with the loader's text.
  static QString startServices();

  // The box that says the client cannot start: `detail` (the loader's or the
  // library's own text) shown as plain text, or a default text when empty.
  static std::unique_ptr<QMessageBox> startFailureBox(const QString& detail);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Navigator* m_navigator;
  MyHomePage* m_home;
};
