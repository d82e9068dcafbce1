#pragma once
// Where a print went, said on screen: every job the print layer delivers (a queue, a device,
// a file of the print folder) shows for a few seconds a notice over the active window,
// "Impressão enviada para <destination>", whatever the screen that printed does about it.
// Nothing shows without a widget application (a headless program's print).
#include <QString>

class QWidget;

namespace printers {

void ShowDestination(const QString &destination);
// The notice on screen now, if any (object name "PrintNotice").
QWidget *DestinationNotice();

}  // namespace printers
