#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "widgets/navigation/modal_route.h"

// Opening the game's dialogs as modal routes on the root navigator.
namespace DialogRoute {

// Opens `content` on the root navigator of `context` (the one of
// `navigatorKey` when `context` is null). Message boxes are dismissible (tap
// outside, escape); form and wait dialogs are not. Returns null, and deletes
// the content, when no navigator is attached yet.
ModalRoute* open(QWidget* context, QWidget* content, const QString& name, bool dismissible = true);

// The completion of `route`, or an already finished one for a null route.
Completion completionOf(ModalRoute* route);

}  // namespace DialogRoute
