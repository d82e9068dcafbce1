// Notes of a company without NF-e printed on the stored layout of their category, and the
// cancellation of printed notes, on the manager's load-list tab: load list 32500 of company 3
// (notes 32501 and 32502 in typing, 32503 printed). PDFs and grabs go to the temporary
// folder's "edoc-notas-layout" for looking at.
#include "GoldenFile.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "Printers.h"
#include "U_eDoc.h"
#include "U_eDocCancelamento.h"
#include "U_eDocValidaNumeroNota.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

class ImpressaoNotas : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("CUPS_SERVER", "127.0.0.1:9");  // no scheduler: no printer takes a job
    printers::SetCurrent({});
    QDir().mkpath(Pasta());
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    for (TTabSheet *aba : {tela->TabSheetNFe, tela->TabSheetDFe, tela->TabSheetOrdemCompra, tela->TabSheetCTe,
                           tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe})
      aba->SetTabVisible(false);
    tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  static QString Pasta() { return QDir::temp().filePath("edoc-notas-layout"); }
  // The load list with only the given notes ticked; the manager's selection.
  TQuery *Selecao(std::initializer_list<double> notas, double romaneio = 32500) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, romaneio);
    TQuery *q = tela->Q_Romaneio;
    q->Close();
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("sel")->SetAsInteger(0);
      q->Post();
    }
    for (double n : notas) {
      EXPECT_TRUE(q->Locate("id_nota_fiscal", n)) << n;
      q->Edit();
      q->FieldByName("sel")->SetAsInteger(1);
      q->Post();
    }
    return tela->selecionarNFe();
  }
  QString Situacao(double id) const {
    return db.Scalar(QString("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
  }
  // A typing note of load list 32500 in category 1, which has no layout.
  double NotaSemLayout() {
    db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
            " forma_emissao, tipo_documento, valor_total, destinatario, id_entidade_dest)"
            " VALUES (32510, 3, '01', 1, 32510, 'D', 1, 1, 10, 'SUPERMERCADO BOA COMPRA LTDA', 1)");
    db.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal,"
            " codigo_cliente, situacao, sequencial_categoria_pedido, sequencial_romaneio)"
            " VALUES (32510, 3, 32510, '1', 32510, 1001, 'I', 1, 32500)");
    return 32510;
  }
  void Confirma(const QString &numero) {
    dialogs.OnModal("F_eDocValidaNumeroNota", [numero](TForm &f) {
      auto &v = dynamic_cast<TF_eDocValidaNumeroNota &>(f);
      v.edtNumeroNota->SetText(numero);
      v.SpeedButton2->Click();
    });
  }
  static QString TextoPdf(const QString &pdf) {
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    texto.waitForFinished(30000);
    return QString::fromUtf8(texto.readAllStandardOutput());
  }
  TF_eDoc *tela = nullptr;
};

}  // namespace

// An empty selection, 51 notes, or a printed note among typing ones are refused before the
// confirmation; 50 typing notes pass.
TEST_F(ImpressaoNotas, SelectionChecks) {
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero, serie, situacao, forma_emissao)"
          " SELECT 32520 + g, 3, 32520 + g, 1, 'D', 1 FROM generate_series(1, 51) g");
  TQuery selecao;
  selecao.SetDatabaseName("Data_Base");
  selecao.SQL()->SetText("select id_nota_fiscal, numero numero_documento, situacao from kovra_nfe.nota_fiscal"
                         " where id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)");
  const auto valida = [&](const QList<double> &notas) {
    LimpaClausulaIn(1);
    for (double n : notas) InsereClausulaIn(1, n);
    selecao.Close();
    selecao.Open();
    return tela->validaImpressaoNotas(&selecao);
  };
  QList<double> cinquenta;
  for (int i = 1; i <= 50; ++i) cinquenta << 32520 + i;
  EXPECT_TRUE(valida(cinquenta));
  dialogs.Answer(mrOk, "Atenção! Envio não permitido, selecione no máximo 50 Notas");
  EXPECT_FALSE(valida(cinquenta + QList<double>{32571}));
  dialogs.Answer(mrOk, "Atenção! Somente é permitido imprimir Notas em Digitação!");
  EXPECT_FALSE(valida({32501, 32503, 32502}));
  dialogs.Answer(mrOk, "Atenção! Selecione uma nota para prosseguir! ");
  EXPECT_FALSE(valida({}));
}

// "Imprime": the first note prints on its category's layout (to the file the print dialog
// chose) and is marked printed; the next has no layout and ends the run with its message; the
// last stays in typing. The header carries the VAT columns and the totals in words.
TEST_F(ImpressaoNotas, NotesPrintOnTheirLayoutUntilOneHasNone) {
  // the domestic sales category without its layout
  db.Exec("UPDATE kovra_ven.categoria_pedido SET id_layout_nota_fiscal = NULL WHERE sequencial_categoria_pedido = 1");
  const double semLayout = NotaSemLayout();
  // The selection's order: 32501, the note without layout, 32502.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET data_criacao = oracle.sysdate() - (32600 - numero) / 1440.0"
          " WHERE id_nota_fiscal IN (32501, 32502)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET data_criacao = oracle.sysdate() - 98.5 / 1440.0 WHERE id_nota_fiscal = 32510");
  const QString pdf = QDir(Pasta()).filePath("nota-32501.pdf");
  QFile::remove(pdf);
  Selecao({32501, semLayout, 32502});
  Confirma("32501");
  dialogs.AnswerPrint(true, pdf);
  dialogs.Answer(mrOk, "Layout não cadastrado na Categoria VENDA MERCADO INTERNO! Por favor, verifique!");
  Application->Invoke(tela->btnImprimeNota, [&] { tela->btnImprimeNota->Click(); });
  EXPECT_EQ(Situacao(32501), "A");
  EXPECT_EQ(Situacao(semLayout), "D");
  EXPECT_EQ(Situacao(32502), "D");
  ASSERT_TRUE(QFile::exists(pdf));
  const QString texto = TextoPdf(pdf);
  EXPECT_TRUE(texto.contains("CARNE BOVINA DIANTEIRO") && texto.contains("032501") &&
              texto.contains("EMBARQUE No.: 32500"))
      << texto.toStdString();
  QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, QDir(Pasta()).filePath("nota-32501")});

  // The last printed note's pipelines stay attached, by their names.
  ASSERT_NE(tela->FindComponent("RBpp_NotaFiscal"), nullptr);
  TQuery *cabecalho = tela->Q_NotaFiscal;
  EXPECT_EQ(cabecalho->FieldByName("id_nota_fiscal")->AsInteger(), int(semLayout));
  // The list is refreshed with the selection ticked again.
  TQuery *lista = tela->Q_Romaneio;
  ASSERT_TRUE(lista->Locate("id_nota_fiscal", 32502));
  EXPECT_EQ(lista->FieldByName("sel")->AsInteger(), 1);
  ASSERT_TRUE(lista->Locate("id_nota_fiscal", 32503));
  EXPECT_EQ(lista->FieldByName("sel")->AsInteger(), 0);

  tela->criaPipelinesNota(32502);
  EXPECT_EQ(cabecalho->FieldByName("valor_iva_5")->AsFloat(), 37.5);
  EXPECT_EQ(cabecalho->FieldByName("valor_iva_10")->AsFloat(), 80.0);
  EXPECT_EQ(cabecalho->FieldByName("valor_iva")->AsFloat(), 117.5);
  EXPECT_EQ(cabecalho->FieldByName("valor_total_extenso")->AsString(), "MIL SEISCIENTOS CINCUENTA");
  EXPECT_EQ(cabecalho->FieldByName("valor_total_extenso_ingles")->AsString(), "ONE THOUSAND SIX HUNDRED FIFTY");
  EXPECT_EQ(cabecalho->FieldByName("codigo_natureza_operacao")->AsString(), "5101");
  EXPECT_EQ(cabecalho->FieldByName("tipo")->AsString(), "Saída");
  EXPECT_EQ(cabecalho->FieldByName("saida")->AsString(), "X");
  TQuery *itens = tela->Q_ItemNota;
  EXPECT_EQ(itens->RecordCount(), 3);
  EXPECT_EQ(itens->FieldByName("total_iva_5")->AsFloat(), 750.0);
  EXPECT_EQ(itens->FieldByName("total_iva_isentas")->AsFloat(), 100.0);
  EXPECT_EQ(itens->FieldByName("desc_item")->AsString(), " UNID. CARNE BOVINA DIANTEIRO 50,00 KG.");

  // The next note alone: its page as the golden text of the demo layout.
  const QString pdf2 = QDir(Pasta()).filePath("nota-32502.pdf");
  Selecao({32502});
  Confirma("32502");
  dialogs.AnswerPrint(true, pdf2);
  tela->imprimirNotas(tela->selecionarNFe());
  EXPECT_EQ(Situacao(32502), "A");
  ASSERT_NE(tela->CurrentReport, nullptr);
  ASSERT_EQ(tela->CurrentReport->PageCount(), 1);
  ExpectGoldenFile(QStringLiteral(KOVRA_NOTAS_LAYOUT_GOLDEN_DIR "/nota-layout-32502.txt"), tela->CurrentReport->PageTexts(0));
}

// Amounts in words, Spanish and English, as the layouts print them.
TEST_F(ImpressaoNotas, TotalsInWords) {
  const struct {
    const char *valor, *espanhol, *ingles;
  } casos[] = {{"0", "CERO", "ZERO"},
               {"21000", "VEINTIÚN MIL", "TWENTY-ONE THOUSAND"},
               {"31500.5", "TREINTA Y UN MIL QUINIENTOS CON 50/100", "THIRTY-ONE THOUSAND FIVE HUNDRED AND 50/100"},
               {"1000000", "UN MILLÓN", "ONE MILLION"},
               {"2100115", "DOS MILLONES CIEN MIL CIENTO QUINCE", "TWO MILLION ONE HUNDRED THOUSAND ONE HUNDRED FIFTEEN"}};
  for (const auto &c : casos) {
    EXPECT_EQ(db.Scalar(QString("SELECT kovra.extenso_espanhol(%1, 1)").arg(c.valor)), c.espanhol);
    EXPECT_EQ(db.Scalar(QString("SELECT kovra.extenso_ingles(%1, 1)").arg(c.valor)), c.ingles);
  }
}

// A wrong number keeps the confirmation open; giving it up prints and marks nothing.
TEST_F(ImpressaoNotas, WrongNumberKeepsTheConfirmationOpen) {
  Selecao({32501, 32502});
  dialogs.OnModal("F_eDocValidaNumeroNota", [&](TForm &f) {
    auto &v = dynamic_cast<TF_eDocValidaNumeroNota &>(f);
    v.edtNumeroNota->SetText("32502");
    dialogs.Answer(mrOk, "O Número de Documento informado (32502) não corresponde com a Sequencia correta de "
                         "Numeração das Notas (32501). Por favor, verifique!");
    v.SpeedButton2->Click();
    EXPECT_EQ(v.ModalResult(), mrNone);
    v.SetModalResult(mrCancel);
  });
  tela->imprimirNotas(tela->selecionarNFe());
  EXPECT_EQ(Situacao(32501), "D");
  EXPECT_EQ(Situacao(32502), "D");
  EXPECT_EQ(tela->CurrentReport, nullptr);
}

// "Formulário" only on the load-list tab; habilitarCasoException keeps "Documentos" and
// "Comprovante" enabled.
TEST_F(ImpressaoNotas, PrintPanelButtons) {
  const auto estado = [&] {
    return QString("%1%2%3%4")
        .arg(tela->btnCancelaIntegral->Enabled())
        .arg(tela->btnCancelaFormulario->Enabled())
        .arg(tela->btnDocumentosImpressao->Enabled())
        .arg(tela->btnComprovante->Enabled());
  };
  tela->habilitaControlesImpressao(true, false);
  EXPECT_EQ(estado(), "1111");
  tela->habilitaControlesImpressao(false, true);
  EXPECT_EQ(estado(), "0011");
  tela->habilitaControlesImpressao(false, false);
  EXPECT_EQ(estado(), "0000");
  tela->TabSheetRomaneio->SetTabVisible(false);
  tela->TabSheetNFe->SetTabVisible(true);
  tela->PageControl1->SetActivePage(tela->TabSheetNFe);
  tela->habilitaControlesImpressao(true, false);
  EXPECT_EQ(estado(), "1011");
}

// A typing note is not cancelled as printed: the warning, and the note unchanged.
TEST_F(ImpressaoNotas, OnlyPrintedNotesAreCancelledAsPrinted) {
  tela->DadosCancelamento.confirmado = true;
  tela->DadosCancelamento.justificativa = "Formulario impresso com erro";
  dialogs.Answer(mrOk, "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
  tela->cancelarNotaImpressa(32501);
  EXPECT_EQ(Situacao(32501), "D");
}

// "Integral" and "Formulário" through the cancellation dialog: the printed note is cancelled
// with the dialog's justification and the reprint flag of the button; a "No" changes nothing.
TEST_F(ImpressaoNotas, CancellationOfPrintedNotes) {
  for (const auto &[botao, reimprime] : {std::pair<int, QString>{0, "0"}, {1, "1"}}) {
    SCOPED_TRACE(botao);
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A', reimprime_nota = null WHERE id_nota_fiscal = 32503");
    Selecao({32503});
    dialogs.Answer(mrNo, "Deseja realmente Cancelar esta(s) Nota(s)?");
    tela->cancelarImpressao(botao);
    EXPECT_EQ(Situacao(32503), "A");

    Selecao({32503});
    dialogs.Answer(mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &form) {
      auto &f = static_cast<TF_eDocCancelamento &>(form);
      EXPECT_EQ(f.imprime, botao);
      EXPECT_FALSE(tela->btnCancelaIntegral->Enabled());
      f.MemoJustificativaCancelamento->SetText("Formulario impresso com erro");
      f.SpeedButton3Click(f.B_Sair);
    });
    tela->cancelarImpressao(botao);
    EXPECT_EQ(Situacao(32503), "C");
    EXPECT_EQ(db.Scalar("SELECT reimprime_nota || '|' || justificativa_cancelamento FROM kovra_nfe.nota_fiscal"
                        " WHERE id_nota_fiscal = 32503"),
              reimprime + "|Formulario impresso com erro");
    EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 32503"), "C");
    EXPECT_TRUE(tela->btnCancelaIntegral->Enabled());
    EXPECT_EQ(tela->vImprimeCancelamento, 0);
  }
}

// A failing cancellation rolls its own work back and names the error in red.
TEST_F(ImpressaoNotas, FailedCancellationRollsBack) {
  db.Exec("CREATE OR REPLACE FUNCTION kovra_nfe.recusa_cancelamento() RETURNS trigger LANGUAGE plpgsql AS $$"
          " BEGIN IF NEW.situacao = 'C' THEN RAISE EXCEPTION 'nota travada'; END IF; RETURN NEW; END $$");
  db.Exec("CREATE TRIGGER recusa BEFORE UPDATE ON kovra_nfe.nota_fiscal FOR EACH ROW"
          " EXECUTE FUNCTION kovra_nfe.recusa_cancelamento()");
  Selecao({32503});
  dialogs.Answer(mrYes, "Deseja realmente Cancelar esta(s) Nota(s)?");
  dialogs.OnModal("F_eDocCancelamento", [&](TForm &form) {
    auto &f = static_cast<TF_eDocCancelamento &>(form);
    f.MemoJustificativaCancelamento->SetText("Formulario impresso com erro");
    f.SpeedButton3Click(f.B_Sair);
  });
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento da Nota.");
  tela->cancelarImpressao(0);
  EXPECT_EQ(Situacao(32503), "A");
  EXPECT_EQ(db.Scalar("SELECT coalesce(justificativa_cancelamento, '-') FROM kovra_nfe.nota_fiscal"
                      " WHERE id_nota_fiscal = 32503"),
            "-");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 32503"), "I");
  EXPECT_TRUE(tela->RichProgresso->Text().contains("nota travada")) << tela->RichProgresso->Text().toStdString();
}

// The load list of a company without NF-e opens on the print panel, "Formulário" disabled.
TEST_F(ImpressaoNotas, LoadListOfACompanyWithoutNFeShowsThePrintPanel) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 32500);
  bool mostrada = false;
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    mostrada = true;
    EXPECT_TRUE(tela->Pnl_Impressao->Visible());
    EXPECT_FALSE(tela->Panel1->Visible());
    EXPECT_TRUE(tela->btnImprimeNota->Enabled());
    EXPECT_FALSE(tela->btnCancelaFormulario->Enabled());
    Application->ProcessMessages();
    EXPECT_TRUE(f.Grab().save(QDir(Pasta()).filePath("painel-impressao.png")));
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarRomaneio();
  EXPECT_TRUE(mostrada);
}
