#pragma once
class QWidget;

// The parts of a grid's box, top to bottom. Most are made only when first wanted (a grid
// that never groups, sums or filters has no box, footer or bar), each going to its place.
enum class TGridPart { GroupBox, Bands, View, Footer, FilterBar };
void PlaceInGridFrame(QWidget *frame, QWidget *part, TGridPart where);
