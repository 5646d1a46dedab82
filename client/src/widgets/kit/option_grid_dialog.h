#pragma once

// The choice dialogs with a grid of tiles (meld options, token options):
// a card 450 x 450, dismissible, with a header, a line of text in "Baloo" 14
// italic, a scrolling grid of tiles at most 140 wide (5 to 3), and the close
// button. A tile's pick writes its key into the choice cell and closes the
// dialog; the close button writes none. The caller holds the cell too, so
// the choice outlives the dialog; the completion has no value.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "helper/completion.h"
#include "models/providers/cell.h"

class TileGrid;

namespace OptionGridDialog {

struct Spec {
  QString name;  // object names start with it ("...Dialog", "...Header", "...Line", "...Area", "...Grid", "...Close")
  QString header;
  QString line;
  int areaHeight = 270;
  // The line stands inside the area's height (else above it).
  bool lineInArea = false;
  int gridInset = 10;
};

using Choice = std::shared_ptr<Cell<std::optional<QString>>>;
// Makes the tiles into `grid`; each calls `pick` with its key when tapped.
using MakeTiles = std::function<QList<QWidget*>(TileGrid* grid, const std::function<void(const QString& key)>& pick)>;

Completion open(QWidget* context, const Spec& spec, Choice choice, const MakeTiles& makeTiles);

}  // namespace OptionGridDialog
