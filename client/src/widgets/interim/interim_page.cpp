/*
 * Builds two simple screens: a page that shows only its title in the header font, and a modal
 * dialog that lists the given lines as plain centred text above a Close button. The dialog is
 * allocated on the heap, deletes itself when it closes, and reports its closing through a
 * Completion that the caller gets back at once, before the user does anything.
 */
#include "widgets/interim/interim_page.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/theme.h"

namespace {

// Escape closes only a dismissible dialog.
class InterimDialog final : public QDialog {
 public:
  InterimDialog(QWidget* parent, bool dismissible) : QDialog(parent), m_dismissible(dismissible) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Swallowing Escape here stops QDialog from rejecting, so a dialog that is not dismissible
    // closes only through its Close button; every other key goes to QDialog as usual.
    if (event->key() == Qt::Key_Escape && !m_dismissible) return;
    QDialog::keyPressEvent(event);
  }

 private:
  bool m_dismissible;
};

// Used for both the page title and the dialog lines: plain text, so any markup in the text is
// shown as written, wrapped and centred.
QLabel* plainLabel(const QString& text, const QFont& font, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(font);
  return label;
}

}  // namespace

InterimPage::InterimPage(const QString& title, const QString& objectName, QWidget* parent)
    : QWidget(parent), m_title(plainLabel(title, Theme::headerFont(), this)) {
  setObjectName(objectName);
  m_title->setObjectName(objectName + QStringLiteral("Title"));
  // The page area is the dark accent colour: a light title reads on it.
  QPalette palette = m_title->palette();
  palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
  m_title->setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_title, 0, Qt::AlignTop);
}

Completion showInterimDialog(QWidget* context, const QString& objectName, const QString& title,
                             const QStringList& lines, QSize size, bool dismissible) {
  auto* dialog = new InterimDialog(context, dismissible);
  dialog->setObjectName(objectName);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  dialog->resize(size);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(plainLabel(title, Theme::headerFont(), dialog));
  for (const QString& line : lines) layout->addWidget(plainLabel(line, AppFonts::font(AppFonts::baloo, 16), dialog));
  layout->addStretch();
  auto* close = new QPushButton(QStringLiteral("Close"), dialog);
  close->setObjectName(objectName + QStringLiteral("Close"));
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
  layout->addWidget(close);

  const Completion closed;
  // finished is emitted for both accept (the Close button) and reject (Escape), so the completion
  // finishes however the dialog ends.
  QObject::connect(dialog, &QDialog::finished, dialog, [closed] { closed.complete(); });
  dialog->setModal(true);
  // open() shows the modal dialog without running a local event loop, so this function returns
  // before the dialog closes.
  dialog->open();
  return closed;
}
