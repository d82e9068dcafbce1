#include "MainWindow.h"
#include "HostSession.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

MainWindow::MainWindow(HostSession &session, QWidget *parent) : QMainWindow(parent), session(session) {
  setObjectName("MainWindow");
  setWindowTitle("KOVRA ERP");
  resize(900, 600);
  auto *sales = menuBar()->addMenu("&Vendas");
  addEntryPoint(sales, "&Faturamento", "executa_faturamento");
  addEntryPoint(sales, "Nota &Avulsa", "ex_nota_avulsa");
  addEntryPoint(sales, "&Pedidos de Venda", "ex_digitacao_pedido");
  auto *financeiro = menuBar()->addMenu("&Financeiro");
  addEntryPoint(financeiro, "Títulos a &Receber", "ex_titulo_receber");
  addEntryPoint(financeiro, "&Bancos", "ex_banco");
  auto *fiscal = menuBar()->addMenu("&Fiscal");
  addEntryPoint(fiscal, "&Notas Fiscais", "Ex_F_NotasFiscais");
  addEntryPoint(fiscal, "Notas de &Entrada", "Ex_F_Nota_Entrada_Novo");
  auto *tools = menuBar()->addMenu("&Opções");
  modal = tools->addAction("Abrir telas em modo &modal");
  modal->setObjectName("modal");
  modal->setCheckable(true);
  modal->setChecked(true);
  tools->addAction("&Impressão por nome...", this, &MainWindow::callPrintExport)->setObjectName("impressao_por_nome");
  tools->addSeparator();
  tools->addAction("&Sair", QKeySequence("Alt+F4"), this, &QWidget::close)->setObjectName("sair");

  QStringList loaded;
  for (const auto &m : session.Modules()) loaded << m->Path().section('/', -1);
  auto *center = new QLabel(QString("Módulos carregados: %1").arg(loaded.join(", ")));
  center->setAlignment(Qt::AlignCenter);
  setCentralWidget(center);
  statusBar()->showMessage(session.Connection().Description());
}

void MainWindow::addEntryPoint(QMenu *menu, const QString &caption, const QString &exportName) {
  QAction *action = menu->addAction(caption, this, [this, exportName] { callEntryPoint(exportName); });
  action->setObjectName(exportName);  // the entry point's name finds its menu item
  action->setEnabled(session.ModuleExporting(exportName) != nullptr);
  action->setStatusTip(exportName);
}

void MainWindow::callEntryPoint(const QString &exportName) {
  if (!session.CallEntryPoint(exportName, modal->isChecked()))
    QMessageBox::critical(this, "KOVRA", session.Error());
}

// Print layouts take the document's form or query and a printer from their caller;
// from the host they can only be resolved and reported until a caller form is given.
void MainWindow::callPrintExport() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, "Impressão por nome", "Procedimento:", QLineEdit::Normal, {}, &ok).trimmed();
  if (!ok || name.isEmpty()) return;
  if (ModuleLoader *m = session.ModuleExporting(name))
    QMessageBox::information(this, "KOVRA", QString("%1 exportado por %2.").arg(name, m->Path().section('/', -1)));
  else
    QMessageBox::warning(this, "KOVRA", QString("Nenhum módulo carregado exporta %1.").arg(name));
}
