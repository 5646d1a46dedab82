#pragma once

// Stand-ins for screens and dialogs whose real form is still being built:
// a page that shows its title, and a dialog that shows what it was given.
// Each stand-in keeps the real entry point's name and signature, so callers
// do not change when the real screen replaces it.

#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "helper/completion.h"

class InterimPage : public QWidget {
  Q_OBJECT

 public:
  InterimPage(const QString& title, const QString& objectName, QWidget* parent = nullptr);

  QString title() const { return m_title->text(); }

 private:
  QLabel* m_title;
};

// Opens a dialog over `context` titled `title` that lists `lines` as plain
// text, with a "Close" button; a tap outside or Escape closes it too when
// `dismissible`. Never waits: its completion finishes when the dialog closes.
Completion showInterimDialog(QWidget* context, const QString& objectName, const QString& title,
                             const QStringList& lines, QSize size, bool dismissible = true);
