#pragma once
#include <QList>
#include <QString>

class HostSession;

// Runs without a display: reports the modules' exports, optionally calls one
// entry point, and grabs every window it shows to PNG (closing modal ones so
// the call returns). Returns the process exit code.
struct HeadlessRun {
  QString Call;      // entry point to call, empty for none
  bool Modal = false;
  QString GrabDir;   // folder of the PNG grabs, empty for none
  QList<double> Notes;  // with PrintTo: the notes Call prints (ImprimeNotaHeadless), several in
                       // one job for a stand-alone note layout
  QString PrintTo;
  QList<double> Returns;  // with PrintTo: the customer returns Call prints (ImprimeDevolucaoHeadless)
  double Property = 0;    // and the rural property printed for their address (0: the customer's);
                          // for a stand-alone note layout, the list's id_propriedade
  int Run(HostSession &session);
};
