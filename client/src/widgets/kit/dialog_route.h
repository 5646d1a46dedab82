#pragma once

#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <functional>

#include "helper/completion.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/modal_route.h"

// Opening the game's dialogs as modal routes on the root navigator.
namespace DialogRoute {

// Opens `content` on the root navigator of `context` (the one of
// `navigatorKey` when `context` is null). Message boxes are dismissible (tap
// outside, escape); form and wait dialogs are not. Returns null, and deletes
// the content, when no navigator is attached yet.
ModalRoute* open(QWidget* context, QWidget* content, const QString& name, bool dismissible = true);

// A form's ending: adds "assets/buttons/cancel.png" left of
// "assets/buttons/confirm.png" (named after `frame`, "...Cancel" and
// "...Confirm") under a stretch at the bottom of `column`, centred or at the
// right as `buttons` says, and opens `frame` dismissible under its own name.
// Cancel closes it with `cancelValue`; confirm runs `onConfirm` with the
// route, which closes it or not.
Completion openWithCancelConfirm(QWidget* context, DialogFrame* frame, QVBoxLayout* column, const QVariant& cancelValue,
                                 std::function<void(ModalRoute* route)> onConfirm,
                                 Qt::Alignment buttons = Qt::AlignHCenter);

// The completion of `route`, or an already finished one for a null route.
Completion completionOf(ModalRoute* route);

}  // namespace DialogRoute
