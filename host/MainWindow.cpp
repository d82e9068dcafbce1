/*
 * Builds the main menu and starts from it the modules' screens, the host's own screens and the
 * registers. Module screens are reached by export name through the session, while the host's are
 * called directly, with their exceptions turned into message boxes. The modal option decides
 * whether a module screen blocks the menu while it is open. A separate path prints stand-alone
 * notes through a layout named by the clerk. The window keeps only a reference to the session,
 * which must outlive it.
 */
#include "MainWindow.h"
#include "Cadastro.h"
#include "HostSession.h"
#include "ImpressaoCertificado.h"
#include "ImpressaoDevolucao.h"
#include "ImpressaoPorNome.h"
#include "U_CarregamentoRomaneio.h"
#include "U_LiberacaoExpedicao.h"
#include "U_Tesouraria.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QVBoxLayout>
#include <tuple>

// Object names given to the actions are the fixed handles by which they can be found, independent
// of the Portuguese captions. Modules must already be loaded when the window is built, because the
// menu items are enabled, and the list in the centre filled, just once here.
MainWindow::MainWindow(HostSession &session, QWidget *parent) : QMainWindow(parent), session(session) {
  setObjectName("MainWindow");
  setWindowTitle("KOVRA ERP");
  resize(900, 600);
  auto *sales = menuBar()->addMenu("&Vendas");
  addEntryPoint(sales, "&Faturamento", "executa_faturamento");
  addEntryPoint(sales, "Nota &Avulsa", "ex_nota_avulsa");
  addEntryPoint(sales, "&Pedidos de Venda", "ex_digitacao_pedido");
  addEntryPoint(sales, "&Devolução de Produtos", "ex_devolucao_mercadoria");
  addEntryPoint(sales, "&Liberação de Preço", "ex_liberacao_preco");
  addEntryPoint(sales, "Solicitação de &Crédito", "ex_solicita_limite_credito");
  addEntryPoint(sales, "&Roteirização de Pedidos", "ex_integracao_pedidos_roteirizacao");
  // the plant's production is the host's: it releases what it finished for the load lists
  sales->addAction("Liberação para &Expedição", this, [this] {
    // Exceptions are caught inside the handler because Qt does not support letting them pass
    // through its event loop. The member is written this->session since the bare name would mean
    // the constructor's parameter, which the lambda does not capture.
    try {
      AbreLiberacaoExpedicao(this->session);
    } catch (const std::exception &e) {
      QMessageBox::critical(this, "KOVRA", QString::fromUtf8(e.what()));
    }
  })->setObjectName("liberacao_expedicao");
  // and so is the expedition: it loads the load lists sent to it
  sales->addAction("Carre&gamento de Romaneios", this, [this] {
    try {
      AbreCarregamentoRomaneio(this->session);
    } catch (const std::exception &e) {
      QMessageBox::critical(this, "KOVRA", QString::fromUtf8(e.what()));
    }
  })->setObjectName("carregamento_romaneio");
  auto *financeiro = menuBar()->addMenu("&Financeiro");
  addEntryPoint(financeiro, "Títulos a &Receber", "ex_titulo_receber");
  addEntryPoint(financeiro, "Títulos a &Pagar", "ex_titulo_pagar");
  addEntryPoint(financeiro, "&Bancos", "ex_banco");
  addEntryPoint(financeiro, "&Liquidação de Títulos", "ex_recebimento_titulo");
  addEntryPoint(financeiro, "Instruções de &Cobrança", "ex_instrucao_titulo");
  // the treasury is the host's: the visto, the approval and the payment of the payables
  financeiro->addAction("&Tesouraria (Aprovação e Pagamento)", this, [this] {
    try {
      AbreTesouraria(this->session);
    } catch (const std::exception &e) {
      QMessageBox::critical(this, "KOVRA", QString::fromUtf8(e.what()));
    }
  })->setObjectName("tesouraria");
  auto *fiscal = menuBar()->addMenu("&Fiscal");
  addEntryPoint(fiscal, "&Notas Fiscais", "Ex_F_NotasFiscais");
  addEntryPoint(fiscal, "Notas de &Entrada", "Ex_F_Nota_Entrada_Novo");
  // the host's own screen, printing through Faturix's return-note layouts
  fiscal->addAction("&Devoluções Notas Saída", this, [this] {
    try {
      AbreDevolucoesNotasSaida(this->session);
    } catch (const std::exception &e) {
      QMessageBox::critical(this, "KOVRA", QString::fromUtf8(e.what()));
    }
  })->setObjectName("devolucao_nota_saida");
  // the host's certificate forms, printing through Vendix's layouts
  const auto abre = [this](void (*Abre)(HostSession &)) {
    try {
      Abre(this->session);
    } catch (const std::exception &e) {
      QMessageBox::critical(this, "KOVRA", QString::fromUtf8(e.what()));
    }
  };
  fiscal->addAction("&Certificado de Inspeção", this, [abre] { abre(AbreCertificadoInspecao); })
      ->setObjectName("certificado_inspecao");
  fiscal->addAction("Certificado de Inspeção &Avulso", this, [abre] { abre(AbreCertificadoInspecaoAvulsa); })
      ->setObjectName("certificado_inspecao_avulsa");
  // the host's own registers, whose rows the modules read
  auto *cadastros = menuBar()->addMenu("&Cadastros");
  // Each row gives the caption, the object name and the function that describes the register. All
  // the functions must have one type, as the rows form a single list. A new register needs only a
  // row here.
  for (const auto &[caption, name, descricao] :
       {std::tuple{"&Clientes", "cadastro_clientes", &CadastroClientes},
        std::tuple{"&Produtos", "cadastro_produtos", &CadastroProdutos},
        std::tuple{"&Transportadoras", "cadastro_transportadoras", &CadastroTransportadoras},
        std::tuple{"&Veículos", "cadastro_veiculos", &CadastroVeiculos},
        std::tuple{"&Representantes", "cadastro_representantes", &CadastroRepresentantes},
        std::tuple{"C&EPs", "cadastro_ceps", &CadastroCeps},
        std::tuple{"&Fornecedores", "cadastro_fornecedores", &CadastroFornecedores},
        std::tuple{"&Almoxarifados", "cadastro_almoxarifados", &CadastroAlmoxarifados},
        std::tuple{"&Materiais", "cadastro_materiais", &CadastroMateriais},
        std::tuple{"Classificações Fi&scais (NCM)", "cadastro_classificacoes_fiscais", &CadastroClassificacoesFiscais},
        std::tuple{"Ta&belas de Preço", "cadastro_tabelas_preco", &CadastroTabelasPreco},
        std::tuple{"Preços das Tabe&las", "cadastro_precos", &CadastroPrecos},
        std::tuple{"Parâmetros Fiscais das Empresas", "cadastro_parametros_fiscais", &CadastroParametrosFiscais},
        std::tuple{"F&uncionários", "cadastro_funcionarios", &CadastroFuncionarios},
        std::tuple{"&Grupos de ICMS", "cadastro_grupos_icms", &CadastroGruposIcms},
        std::tuple{"Regras de &ICMS", "cadastro_regras_icms", &CadastroRegrasIcms},
        std::tuple{"Regras de Imposto de Entra&da", "cadastro_regras_imposto_entrada", &CadastroRegrasImpostoEntrada},
        std::tuple{"Parâmetros das &Empresas", "cadastro_parametros_empresas", &CadastroParametrosEmpresas},
        std::tuple{"Categorias das Notas de E&ntrada", "cadastro_categorias_entrada", &CadastroCategoriasEntrada},
        std::tuple{"C&onfigurações do Sistema", "cadastro_configuracoes", &CadastroConfiguracoes}})
    cadastros->addAction(caption, this, [this, descricao = descricao] {
      // The description is built at each click, not when the menu is made. It is captured as
      // "descricao = descricao" because a structured binding cannot be captured by plain name
      // before C++20.
      try {
        // each save and delete is told in the status line
        AbreCadastro(this->session, descricao(), [this](const QString &aviso) { statusBar()->showMessage(aviso); });
      } catch (const std::exception &e) {
        QMessageBox::critical(this, "KOVRA", QString::fromUtf8(e.what()));
      }
    })->setObjectName(name);
  auto *tools = menuBar()->addMenu("&Opções");
  // Read by callEntryPoint at the moment of a click, so it may be created after the items that
  // depend on it. It affects module screens only; the host's own screens do not consult it.
  modal = tools->addAction("Abrir telas em modo &modal");
  modal->setObjectName("modal");
  modal->setCheckable(true);
  modal->setChecked(true);
  tools->addAction("&Impressão por nome...", this, &MainWindow::callPrintExport)->setObjectName("impressao_por_nome");
  tools->addSeparator();
  tools->addAction("&Sair", QKeySequence("Alt+F4"), this, &QWidget::close)->setObjectName("sair");

  QStringList loaded;
  // Keeps what follows the last slash: "/opt/kovra/libvendix.so" is listed as "libvendix.so".
  for (const auto &m : session.Modules()) loaded << m->Path().section('/', -1);
  auto *center = new QLabel(QString("Módulos carregados: %1").arg(loaded.join(", ")));
  center->setAlignment(Qt::AlignCenter);
  setCentralWidget(center);
  statusBar()->showMessage(session.Connection().Description());
}

// An entry point that no loaded module exports stays visible but disabled. The ampersand marks the
// shortcut key in the menu and is removed for messages, so "Nota &Avulsa" becomes "Nota Avulsa".
void MainWindow::addEntryPoint(QMenu *menu, const QString &caption, const QString &exportName) {
  QAction *action =
      menu->addAction(caption, this, [this, exportName, caption] { callEntryPoint(exportName, QString(caption).remove('&')); });
  action->setObjectName(exportName);  // the entry point's name finds its menu item
  action->setEnabled(session.ModuleExporting(exportName) != nullptr);
  action->setStatusTip(exportName);
}

// The modal option is read once into the guard object, and that value serves the lock, the call
// and the release alike. Toggling the option meanwhile therefore cannot leave the menu locked.
void MainWindow::callEntryPoint(const QString &exportName, const QString &caption) {
  // a modal screen holds the clerk until it closes: the menu shows it is out of use meanwhile
  struct TMenuParado {
    MainWindow *janela;
    bool parado;
    QString antes;
    // Releasing in the destructor brings the menu and the earlier status text back on each way
    // out, an exception included. A call that was not modal changed neither, so it leaves them
    // alone.
    ~TMenuParado() {
      if (!parado) return;
      janela->menuBar()->setEnabled(true);
      janela->statusBar()->showMessage(antes);
    }
  } menu{this, modal->isChecked(), statusBar()->currentMessage()};
  // Locked before the call because a modal call comes back only after the screen has closed.
  if (menu.parado) {
    menuBar()->setEnabled(false);
    statusBar()->showMessage(QString("Tela \"%1\" aberta em modo modal: feche-a para voltar ao menu.").arg(caption));
  }
  // The guard is still alive here, so after a failed modal call the menu is released only once the
  // message box has been closed.
  if (!session.CallEntryPoint(exportName, menu.parado))
    QMessageBox::critical(this, "KOVRA", session.Error());
}

// A stand-alone note layout prints the notes the clerk names while the list is open (it
// reads the list's print dialog); the other layouts take the document's form or query from
// their own screens, so from here they are only resolved and reported.
void MainWindow::callPrintExport() {
  QString name;
  // Cancelling and confirming an empty name both end quietly; only a name that was actually typed
  // can lead to a message.
  if (!askPrintText("ImpressaoPorNome", "Procedimento:", name) || name.isEmpty()) return;
  ModuleLoader *m = session.ModuleExporting(name);
  if (!m) {
    QMessageBox::warning(this, "KOVRA", QString("Nenhum módulo carregado exporta %1.").arg(name));
    return;
  }
  TArgumentoImpressao tipo{};
  // A name whose kind is unknown and one of another kind take the same way: the clerk learns which
  // module exports it and nothing is run. Past this point the layout is known to take stand-alone
  // notes.
  if (!ArgumentoImpressao(*m, name, tipo) || tipo != TArgumentoImpressao::NotaAvulsa) {
    QMessageBox::information(this, "KOVRA", QString("%1 exportado por %2.").arg(name, m->Path().section('/', -1)));
    return;
  }
  // Tested before the note numbers are asked for, so the clerk does not type them in vain.
  if (!ListaNotasAvulsas()) {
    QMessageBox::warning(this, "KOVRA",
                         QString("%1 imprime notas avulsas: abra antes a tela de Notas Avulsas (Vendas > Nota Avulsa, "
                                 "fora do modo modal).").arg(name));
    return;
  }
  QString texto;
  if (!askPrintText("ImpressaoPorNomeNotas", "Sequenciais das notas (separados por vírgula):", texto) || texto.isEmpty()) return;
  QList<double> notas;
  // Runs of commas, semicolons and blanks count as one separator and empty pieces are dropped, so
  // "12, 15;18" gives 12, 15 and 18.
  for (const QString &parte : texto.split(QRegularExpression("[,;\\s]+"), Qt::SkipEmptyParts)) {
    bool numero = false;
    const qlonglong nota = parte.toLongLong(&numero);
    // One bad piece cancels the whole request before anything is printed: "12a" fails the
    // conversion, while "0" and "-5" convert but are not positive.
    if (!numero || nota <= 0) {
      QMessageBox::warning(this, "KOVRA", QString("\"%1\" não é o sequencial de uma nota.").arg(parte));
      return;
    }
    // The printing functions take note numbers as double, which holds whole numbers exactly up to
    // 2^53.
    notas << double(nota);
  }
  // the rural property a clerk would choose on the list, for the layouts that read it
  double propriedade = 0;
  // Asked only when the layout reads it; otherwise it stays 0, the customer's own address.
  if (LePropriedadeDaLista(session, name)) {
    QString p;
    if (!askPrintText("ImpressaoPorNomePropriedade", "Propriedade rural (0: endereço do cliente):", p)) return;
    bool numero = false;
    // An empty answer means 0 and never reaches the conversion, which leaves numero false. That is
    // why the test below checks for emptiness again before trusting numero: "" passes as 0, "abc"
    // fails the conversion and "-3" fails the sign.
    propriedade = p.trimmed().isEmpty() ? 0 : p.trimmed().toLongLong(&numero);
    if (!p.trimmed().isEmpty() && (!numero || propriedade < 0)) {
      QMessageBox::warning(this, "KOVRA", QString("\"%1\" não é o código de uma propriedade rural.").arg(p));
      return;
    }
  }
  QString erro;
  // Printing nothing is an ordinary outcome told in the status line; erro is shown only for
  // Falhou.
  switch (ImprimeNotasAvulsas(session, name, notas, erro, propriedade)) {
    case TResultadoImpressao::Impresso:
      statusBar()->showMessage(QString("Notas impressas por %1.").arg(name));
      break;
    case TResultadoImpressao::NadaImpresso:
      statusBar()->showMessage("Nada foi impresso.");
      break;
    case TResultadoImpressao::Falhou:
      QMessageBox::critical(this, "KOVRA", erro);
      break;
  }
}

// Returns false on cancel and leaves text untouched. True means only that the clerk confirmed: the
// trimmed text may be empty, so callers that need a value test for it. The name tells apart the
// questions, which share one title.
bool MainWindow::askPrintText(const QString &name, const QString &label, QString &text) {
  // Lives on the stack and is destroyed with its child widgets on return, so the answer is copied
  // out before that.
  QDialog dialog(this);
  dialog.setObjectName(name);
  dialog.setWindowTitle("Impressão por nome");
  auto *layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(label));
  auto *edit = new QLineEdit;
  edit->setObjectName("Texto");
  edit->setMinimumWidth(360);
  layout->addWidget(edit);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  text = edit->text().trimmed();
  return true;
}
