// The manager's "Documentos" button on demo load list 32600 of company 1 (note 32600 charged in
// wallet, so a trade bill, on two pallets; note 32601 charged by bank slip), the trade bills
// through the configured procedure, the pending stubs, the trip's fuelling orders (trip 30200)
// and the small lookups. Reports are read by name from the preview; PDFs and PNGs go to the
// temporary folder's "edoc-documentos" for looking at.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "ServicosCobrancaFake.h"
#include "Shell.h"
#include "U_Preview.h"
#include "U_eDoc.h"

#include <Printers.h>
#include <ReportComponents.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

class Documentos : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 1").arg(fake.Port()));
    db.Exec("UPDATE kovra.config_kovra SET imprime_duplicata = NULL");
    // Slips are remitted by the company itself unless a test says otherwise.
    db.Exec("UPDATE kovra_fin.conta_corrente SET tipo_remessa = 'SM', id_conta_plugboleto = NULL");
    // The trade-bill layouts write "Dup.txt" to the current folder and send it to PRN.
    anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    qputenv("KOVRA_DRIVE_C", pasta.path().toLocal8Bit());
    printers::SetPortTarget("PRN", pasta.filePath("PRN"));
    QDir().mkpath(Grabs());
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
  }
  void TearDown() override {
    delete tela;
    QDir::setCurrent(anterior);
    qunsetenv("KOVRA_DRIVE_C");
    printers::SetPortTarget("PRN", "");
    ModuleFixture::TearDown();
  }
  static QString Grabs() { return QDir::temp().filePath("edoc-documentos"); }
  // The load-list tab on 32600 with these notes ticked.
  void Romaneio(std::initializer_list<double> notas) {
    for (TTabSheet *aba : {tela->TabSheetNFe, tela->TabSheetDFe, tela->TabSheetOrdemCompra, tela->TabSheetCTe,
                           tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe})
      aba->SetTabVisible(false);
    tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 32600);
    tela->Q_Romaneio->Close();
    tela->Q_Romaneio->Open();
    const QList<double> marcadas(notas);
    for (tela->Q_Romaneio->First(); !tela->Q_Romaneio->Eof(); tela->Q_Romaneio->Next()) {
      tela->Q_Romaneio->Edit();
      tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(
          marcadas.contains(tela->Q_Romaneio->FieldByName("id_nota_fiscal")->AsFloat()) ? 1 : 0);
      tela->Q_Romaneio->Post();
    }
  }
  // The button as the clerk clicks it; each preview is read by its report's name, with whether
  // the action buttons were disabled meanwhile.
  void Clica(int previews) {
    for (int i = 0; i < previews; ++i)
      dialogs.OnModal("F_Preview", [this](TForm &f) {
        TCustomReport *r = static_cast<TF_Preview &>(f).ppViewer1->Report();
        const QString nome = r ? r->Name() : QString("?");
        QStringList t;
        for (int p = 0; r && p < r->PageCount(); ++p) t << r->PageTexts(p);
        textos[nome] = t.join(" ");
        ordem << nome;
        desligado[nome] = !tela->btnEnvia->Enabled();
        f.SetModalResult(mrCancel);
      });
    textos.clear();
    ordem.clear();
    Application->Invoke(tela, [this] { tela->btnDocumentos->Click(); });
  }
  QString Dup() const {
    QFile f(pasta.filePath("Dup.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  bool LinhaVermelha(const QString &texto) const {
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (tela->RichProgresso->Lines()->Strings(i).contains(texto)) return tela->RichProgresso->LineColor(i) == clRed;
    return false;
  }
  static void Pdf(TppReport *r, const QString &nome) {
    const QString pdf = QDir(Grabs()).filePath(nome + ".pdf");
    r->ExportToPdf(pdf);
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                             QDir(Grabs()).filePath(nome)}),
              0);
  }
  void SlipsSettled() { db.Exec("UPDATE kovra_fin.titulo_receber SET data_baixa = trunc(oracle.sysdate()) WHERE sequencial_titulo_receber = 32601"); }

  FakeManagerEdoc fake;
  QTemporaryDir pasta;
  QString anterior;
  TF_eDoc *tela = nullptr;
  ServicosCobrancaFake servicos{db};
  std::map<QString, QString> textos;
  std::map<QString, bool> desligado;
  QStringList ordem;
};

// Both notes: the wallet note's trade bill goes through the procedure configured for the
// accepted name (Calvisa's text form, its title marked printed); the slip note's title is
// settled, so the slips only warn; then the pallet voucher of the first note and the
// pending stubs of the load's customer, with the action buttons off while they show.
TEST_F(Documentos, TradeBillSlipWarningStubsAndPalletVoucher) {
  db.Exec("UPDATE kovra.config_kovra SET imprime_duplicata = 'Ex_Edoc_Impressao_Duplicata_Calvisa'");
  db.Exec("UPDATE kovra_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 5 WHERE codigo_empresa = 1");
  SlipsSettled();
  Romaneio({32600, 32601});
  dialogs.Answer(mrOk, "Os Títulos a Receber estão baixados!");
  Clica(2);
  const QString dup = Dup();
  EXPECT_TRUE(dup.contains("032600") && dup.contains("32600-1") && dup.contains("SUPERMERCADO BOA COMPRA"))
      << dup.toStdString();
  EXPECT_FALSE(dup.contains("32601-1"));
  EXPECT_EQ(Committed("select situacao_duplicata from kovra_fin.titulo_receber where sequencial_titulo_receber = 32600"), "I");
  EXPECT_EQ(ordem, QStringList({"ppRelatorio", "ValePallet"}));
  EXPECT_TRUE(textos["ValePallet"].contains("VALE PALLET") && textos["ValePallet"].contains("32600")) << textos["ValePallet"].toStdString();
  const QString canhotos = textos["ppRelatorio"];
  EXPECT_TRUE(canhotos.contains("32602") && canhotos.contains("512,90")) << canhotos.toStdString();
  EXPECT_FALSE(canhotos.contains("32600"));
  EXPECT_TRUE(desligado["ValePallet"]);
  EXPECT_TRUE(tela->btnEnvia->Enabled());
  EXPECT_EQ(Committed("select count(*) from kovra.clausula_in where chave in (7, 8, 9)"), "0");
  tela->montarRelatoriosDocumentos();
  tela->Q_ValePallet->Close();
  tela->Q_ValePallet->ParamByName("id_nota_fiscal")->SetAsFloat(32600);
  tela->Q_ValePallet->Open();
  Pdf(tela->ValePallet, "vale-pallet");
  tela->Q_Relatorio->Close();
  tela->Q_Relatorio->Open();
  Pdf(tela->ppRelatorio, "canhotos-pendentes");
}

// The configured trade-bill layout: empty prints no bill and says nothing; an unknown name
// warns and prints nothing at all; an accepted name whose procedure does not resolve shows its
// error and the vouchers still follow.
TEST_F(Documentos, TradeBillLayoutNames) {
  SlipsSettled();
  const struct {
    const char *layout, *mensagem;
    bool semProcedimento;
    int previews;
  } casos[] = {{"", nullptr, false, 1},
               {"Layout_Roscalia", "Layout de Duplicata (LAYOUT_ROSCALIA) não homologado para o eDoc! Verifique os "
                                   "parametros de configuração do sistema.", false, 0},
               {"EX_IMPRESSAO_DUPLICATA_CALVISA", "Não foi possível executar a impressão da(s) duplicata(s)!", true, 1}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.layout);
    db.Exec(QString("UPDATE kovra.config_kovra SET imprime_duplicata = '%1'").arg(c.layout));
    if (c.semProcedimento) db.Exec(QString("DELETE FROM kovra_nfe.edoc_layout_duplicata WHERE layout = '%1'").arg(c.layout));
    QFile::remove(pasta.filePath("Dup.txt"));
    Romaneio({32600, 32601});
    if (c.mensagem) dialogs.Answer(mrOk, c.mensagem);
    if (c.previews) dialogs.Answer(mrOk, "Os Títulos a Receber estão baixados!");
    Clica(c.previews);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_TRUE(Dup().isEmpty());
    EXPECT_EQ(int(ordem.size()), c.previews);
    EXPECT_TRUE(tela->btnEnvia->Enabled());
    EXPECT_EQ(Committed("select situacao_duplicata from kovra_fin.titulo_receber where sequencial_titulo_receber = 32600"), "G");
  }
}

// A note of origin "DE" joins the documents only when the company issues slips on entry
// returns; its open title reaches the slip form, which names the title its bank gave no
// number and then has no slip to print.
TEST_F(Documentos, EntryReturnNoteAndOpenSlips) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET origem = 'DE' WHERE id_nota_fiscal = 32601");
  // a financed title: its account needs no homologation; made without a bank (before its
  // species gave a new title its bank), so no bank numbers it
  db.Exec("UPDATE kovra_fin.titulo_receber SET codigo_autorizacao_fornecedor = 'FIN-32601', codigo_banco = NULL"
          " WHERE sequencial_titulo_receber = 32601");
  for (int devolucao : {0, 1}) {
    SCOPED_TRACE(devolucao);
    db.Exec(QString("INSERT INTO kovra_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (1, %1)"
                    " ON CONFLICT (codigo_empresa) DO UPDATE SET devolucao_entrada_boleto = %1")
                .arg(devolucao));
    Romaneio({32601});
    tela->RichProgresso->Lines()->Clear();
    if (devolucao == 1)
      dialogs.Answer(mrOk, "O título 32601-1 ficou sem nosso-número: o boleto dele não foi gerado.")
          .Answer(mrOk, "Nenhum Boleto a Ser Impresso!");
    Clica(0);
    EXPECT_EQ(dialogs.Pending(), 0);
  }
}

// On the trip tab the button shows the document-printing dialog over the ticked CT-e (key 16),
// whose fuelling sheet is this manager's, then asks for the freight letters' incoming notes.
TEST_F(Documentos, TripTabOpensTheDocumentPrintingDialog) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 30200);
  QStringList chave16;
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    tela->btnSelecionaTodos->Click();
    dialogs.OnModal("F_eDocImpressaoDocumentos", [&](TForm &d) {
      chave16 = QStringList();
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText("select numero from kovra.clausula_in where chave = 16 order by numero");
      q.Open();
      for (; !q.Eof(); q.Next()) chave16 << q.Fields(0)->AsString();
      d.SetModalResult(mrCancel);
    });
    Application->Invoke(tela, [&] { tela->btnDocumentos->Click(); });
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarViagem();
  EXPECT_EQ(chave16, QStringList({"30200", "30201"}));
}

// The trip's open orders, two to a page with the divider under the first; the tank to fill and
// the quantity in litres; cancelled and paid orders stay out. A CT-e without a trip: the warning.
TEST_F(Documentos, FuellingOrders) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 30200);
  QString texto;
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    tela->btnSelecionaTodos->Click();
    dialogs.OnModal("F_Preview", [&](TForm &p) {
      TCustomReport *r = static_cast<TF_Preview &>(p).ppViewer1->Report();
      for (int i = 0; i < r->PageCount(); ++i) texto += r->PageTexts(i).join(" ") + " ";
      EXPECT_FALSE(tela->btnEnvia->Enabled());
      p.SetModalResult(mrCancel);
    });
    tela->previewAbastecimentoViagem(false);
    EXPECT_TRUE(tela->btnEnvia->Enabled());
    Pdf(tela->ppRViagemAbastecimento, "abastecimento");
    EXPECT_EQ(tela->ppRViagemAbastecimento->PageCount(), 1);
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarViagem();
  for (const char *t : {"ORDEM DE ABASTECIMENTO", "32600", "32601", "300 LITROS", "COMPLETAR O TANQUE", "OLEO DIESEL S10",
                        "ARLA 32", "Motorista: CARLOS PEREIRA", "CPF: 390.533.447-05", "DEF2G34", "MARCOS OLIVEIRA",
                        "SUPERMERCADO BOA COMPRA"})
    EXPECT_TRUE(texto.contains(t)) << t << "\n" << texto.toStdString();
  EXPECT_FALSE(texto.contains("32602") || texto.contains("32603")) << texto.toStdString();
  TQuery *q = tela->Q_CTE_Viagem_Abastecimento;
  QList<int> pares;
  for (q->First(); !q->Eof(); q->Next()) pares << q->FieldByName("PAG_PAR_IMPAR")->AsInteger();
  EXPECT_EQ(pares, QList<int>({1, 0}));

  db.Exec("UPDATE kovra_fis.cte_viagem_abastecimento SET data_cancelamento = trunc(oracle.sysdate())");
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    tela->btnSelecionaTodos->Click();
    dialogs.Answer(mrOk, "Não foi Encontrado Dados para a Impressão!");
    tela->previewAbastecimentoViagem(false);
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarViagem();
}

// The default account's remittance: "PG" (and "PM", "PA") only registers the slips at the slip
// service; a type other than "SM" does nothing; "SM" runs the documents.
TEST_F(Documentos, RemittanceTypeDecidesTheRun) {
  const struct {
    const char *atualizacao;
    bool registro;
    int previews;
  } casos[] = {{"id_conta_plugboleto = 1", true, 0}, {"tipo_remessa = 'PM'", true, 0},
               {"tipo_remessa = 'XX'", false, 0}, {"tipo_remessa = 'SM'", false, 1}};
  // the files the run opens on the desktop
  QStringList abertos;
  const auto anteriorShell = SetShellHandler([&](TShellVerb, const QString &arquivo) { abertos << arquivo; });
  struct Volta {
    std::function<void()> f;
    ~Volta() { f(); }
  } volta{[&] { SetShellHandler(anteriorShell); }};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.atualizacao);
    abertos.clear();
    db.Exec("UPDATE kovra_fin.conta_corrente SET tipo_remessa = 'SM', id_conta_plugboleto = NULL");
    db.Exec(QString("UPDATE kovra_fin.conta_corrente SET %1").arg(c.atualizacao));
    Romaneio({32600});
    tela->RichProgresso->Lines()->Clear();
    Clica(c.previews);
    EXPECT_EQ(Log().contains("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), c.registro)
        << Log().join("\n").toStdString();
    EXPECT_EQ(int(ordem.size()), c.previews);
    // the slip the service registered (32601-1, numbered at its species' bank) is opened for the clerk
    EXPECT_EQ(int(abertos.size()), c.registro ? 1 : 0) << abertos.join(",").toStdString();
  }
}

// The load-list grid's formats and remembered load list; the note and coupon lookups.
TEST_F(Documentos, LoadListFormatsAndLookups) {
  Romaneio({});
  ASSERT_TRUE(tela->Q_Romaneio->Locate("ID_NOTA_FISCAL", 32600));
  EXPECT_EQ(tela->Q_Romaneio->FieldByName("VALOR_TOTAL")->DisplayText(), "1.830,40");
  EXPECT_EQ(tela->Q_Romaneio->FieldByName("PESO_BRUTO")->DisplayText(), "655,250");
  EXPECT_EQ(tela->v_sequencial_romaneio_selecionado, 32600);
  EXPECT_EQ(tela->retornaTipoDocumento(32600), 1);
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET tipo_documento = 0 WHERE id_nota_fiscal = 32602");
  EXPECT_EQ(tela->retornaTipoDocumento(32602), 0);
  const QString cupom = db.Scalar("select min(c.id_cupom) from kovra_pdv.cupom c join kovra_pdv.modelo_documento_efd m"
                                  " on m.id_modelo_documento_efd = c.id_modelo_documento_efd");
  ASSERT_FALSE(cupom.isEmpty());
  EXPECT_EQ(tela->retornaModeloCupom(cupom.toDouble()),
            db.Scalar("select m.codigo from kovra_pdv.cupom c join kovra_pdv.modelo_documento_efd m"
                      " on m.id_modelo_documento_efd = c.id_modelo_documento_efd where c.id_cupom = " + cupom));
  EXPECT_EQ(tela->retornaModeloCupom(-1), "");
}

}  // namespace
