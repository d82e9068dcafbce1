#pragma once
#include <QMainWindow>

class HostSession;
class QAction;

// The host ERP's main window: the menus that open the modules' screens.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit MainWindow(HostSession &session, QWidget *parent = nullptr);

private:
  void addEntryPoint(QMenu *menu, const QString &caption, const QString &exportName);
  void callEntryPoint(const QString &exportName, const QString &caption);
  void callPrintExport();
  // A line the clerk types in a print-by-name dialog of that name (its edit "Texto"); false
  // when cancelled.
  bool askPrintText(const QString &name, const QString &label, QString &text);
  HostSession &session;
  QAction *modal;
};
