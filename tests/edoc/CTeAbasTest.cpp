#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Preview.h"
#include "U_eDoc.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// The manager of company 1 on the stand-in, opened on the demo trip 30200 (CT-e 30200 of
// layout 4.00 and 30201 of layout 3.00) or on the stand-alone CT-e 30202.
class CTeAbas : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 1").arg(fake.Port()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  static QString Pasta() {
    const QString pasta = QDir::temp().filePath("edoc-cte-abas-grabs");
    QDir().mkpath(pasta);
    return pasta;
  }
  static void Png(const QString &pdf, const QString &nome, int dpi = 60) {
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", pdf,
                                             QDir(Pasta()).filePath(nome)}),
              0);
  }
  static QStringList Textos(TCustomReport *r) {
    QStringList t;
    for (int i = 0; i < r->PageCount(); ++i) t << r->PageTexts(i);
    return t;
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  // The ticked CT-e of a list, in its order.
  static QList<int> Marcados(TQuery *q) {
    QList<int> ids;
    for (q->First(); !q->Eof(); q->Next())
      if (q->FieldByName("SEL")->AsInteger() == 1) ids << q->FieldByName("ID_CTE")->AsInteger();
    q->First();
    return ids;
  }
  static QList<int> Ids(TQuery *q) {
    QList<int> ids;
    for (q->First(); !q->Eof(); q->Next()) ids << q->FieldByName("ID_CTE")->AsInteger();
    q->First();
    return ids;
  }
  // A CT-e of company 1 like the demo's, in situation s, on trip order `pedido` (0: none).
  void CTe(int id, const QString &s, int pedido, int categoria = 25001, int importado = 0, int fechado = 1) {
    db.Exec(QString("INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, id_categoria_cte, id_cte_viagem_pedido, serie,"
                    " numero_documento, situacao, fechado, tomador_papel, remetente_id_entidade, destinatario_id_entidade,"
                    " data_emissao, cfop, natureza_operacao, valor_prestacao_servico_total, cte_importado_terceiro,"
                    " usuario_criacao) VALUES (%1, 1, %4, %3, 1, %1, '%2', %6, 0, 5, 1, oracle.sysdate(), '5353',"
                    " 'PRESTACAO DE SERVICO DE TRANSPORTE', 99.90, %5, 'ADMIN')")
                .arg(id).arg(s).arg(pedido ? QString::number(pedido) : "NULL").arg(categoria).arg(importado).arg(fechado));
    db.Exec(QString("UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte = %1").arg(id));
  }
  void NaViagem(std::function<void()> dentro) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 30200);
    dialogs.OnModal("F_eDoc", [&](TForm &f) {
      dentro();
      f.SetModalResult(mrCancel);
    });
    tela->gerenciarViagem();
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
};

}  // namespace

// The CT-e tab lists the closed CT-e of key 15 ticked when in P or D of a category not typed
// from paper; a CT-e not closed stays out, and with none left the screen does not open.
TEST_F(CTeAbas, CTeTabListsTheClosedCTeAndOpensOnlyWithRows) {
  CTe(30290, "P", 0, 25002);
  CTe(30291, "D", 0, 25001, 0, 0);
  CTe(30292, "A", 0);
  LimpaClausulaIn(15);
  for (int id : {30202, 30290, 30291, 30292}) InsereClausulaIn(15, id);
  bool aberta = false;
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    aberta = true;
    EXPECT_TRUE(tela->TabSheetCTe->TabVisible());
    EXPECT_FALSE(tela->TabSheetViagem->TabVisible() || tela->TabSheetNFe->TabVisible() || tela->TabSheetRomaneio->TabVisible());
    EXPECT_EQ(tela->PageControl1->ActivePage(), tela->TabSheetCTe);
    EXPECT_EQ(tela->LblDanfeDacte->Caption(), "DACTE");
    EXPECT_FALSE(tela->btnComprovantes->Visible());
    EXPECT_EQ(Ids(tela->Q_Cte), QList<int>({30202, 30290, 30292}));
    EXPECT_EQ(Marcados(tela->Q_Cte), QList<int>({30202}));
    EXPECT_EQ(tela->Q_Cte->FieldByName("DESCRICAO_TIPO_CTE")->AsString(), "Normal");
    EXPECT_EQ(tela->cxGridDBTCTeAvulso->Columns(4)->FieldName(), "NUMERO_DOCUMENTO");
    tela->SetBounds(0, 0, 1200, 800);
    EXPECT_TRUE(tela->Grab().save(QDir(Pasta()).filePath("aba-cte.png")));
    // The ticks: all, none, inverted, and the selection in the grid's order.
    tela->btnSelecionaTodos->Click();
    EXPECT_EQ(Marcados(tela->Q_Cte).size(), 3);
    tela->btnDesmarcaTodos->Click();
    EXPECT_TRUE(Marcados(tela->Q_Cte).isEmpty());
    tela->btnInverteSelecao->Click();
    EXPECT_EQ(Marcados(tela->Q_Cte).size(), 3);
    tela->Q_Cte->Locate("ID_CTE", 30290);
    tela->Q_Cte->Edit();
    tela->Q_Cte->FieldByName("SEL")->SetAsInteger(0);
    tela->Q_Cte->Post();
    tela->cxGridDBTCTeAvulso->ColumnByFieldName("NUMERO_DOCUMENTO")->SetSortOrder(soDescending);
    TQuery *selecao = tela->selecionarCTe();
    EXPECT_EQ(Ids(selecao), QList<int>({30202, 30292}));
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarCTe();
  EXPECT_TRUE(aberta);

  LimpaClausulaIn(15);
  InsereClausulaIn(15, 30291);
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  tela->gerenciarCTe();
  tela->fncSetEmitenteCTe(123456);
  EXPECT_EQ(tela->Q_Cte->RecordCount(), 0);
}

// The trip tab lists the trip's CT-e of its own issuer, reached by the order or named by an
// order; a CT-e issued by another company does not appear.
TEST_F(CTeAbas, TripTabListsTheTripsOwnCTe) {
  db.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES"
          " (30290, 30200, 30291), (30292, 30200, NULL)");
  CTe(30291, "D", 30299);  // its order is no trip order: reached by the order that names it
  CTe(30293, "D", 30292);
  db.Exec("UPDATE kovra_fis.cte SET codigo_empresa = 2 WHERE id_cte = 30293");
  NaViagem([&] {
    EXPECT_TRUE(tela->TabSheetViagem->TabVisible());
    EXPECT_FALSE(tela->TabSheetCTe->TabVisible());
    EXPECT_TRUE(tela->btnDesfazerFaturamentoCTe->Visible());
    EXPECT_EQ(Ids(tela->Q_Viagem), QList<int>({30200, 30201, 30291}));
    EXPECT_EQ(tela->Q_Viagem->FieldByName("SITUACAO")->AsString(), "Digitação");
    EXPECT_EQ(tela->cxGridDBTViagem->Columns(4)->FieldName(), "NUMERO_DOCUMENTO");
    tela->btnSelecionaTodos->Click();
    EXPECT_EQ(Marcados(tela->Q_Viagem).size(), 3);
    tela->SetBounds(0, 0, 1200, 800);
    EXPECT_TRUE(tela->Grab().save(QDir(Pasta()).filePath("aba-viagem.png")));
    tela->btnInverteSelecao->Click();
    EXPECT_TRUE(Marcados(tela->Q_Viagem).isEmpty());
  });
}

// Undo of the invoicing: a third party's imported CT-e is undone even when authorised; an
// authorised CT-e of our own is refused and nothing changes.
TEST_F(CTeAbas, UndoesAnImportedCTeAndRefusesAnAuthorisedOne) {
  db.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES"
          " (30290, 30200, 30290), (30291, 30200, 30291)");
  CTe(30290, "A", 30290, 25001, 1);
  CTe(30291, "A", 30291);
  db.Exec("UPDATE kovra_rh.funcionario SET cte_permitir_faturar = 1 WHERE username = 'FATURISTA'");
  NaViagem([&] {
    const auto marca = [&](int id) {
      TQuery *q = tela->Q_Viagem;
      for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        q->FieldByName("SEL")->SetAsInteger(q->FieldByName("ID_CTE")->AsInteger() == id ? 1 : 0);
        q->Post();
      }
    };
    marca(30291);
    dialogs.Answer(mrOk, "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
    EXPECT_THROW(tela->btnDesfazerFaturamentoCTe->Click(), EAbort);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fis.cte WHERE id_cte = 30291"), "1");

    marca(30290);
    dialogs.Answer(mrYes, "Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?");
    dialogs.Answer(mrOk, "Processamento Concluído!");
    tela->btnDesfazerFaturamentoCTe->Click();
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fis.cte WHERE id_cte = 30290"), "0");
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fis.cte_viagem_pedido WHERE id_cte = 30290"), "0");
    EXPECT_FALSE(Ids(tela->Q_Viagem).contains(30290));
    EXPECT_TRUE(tela->btnEnvia->Enabled());
  });
}

// A CT-e of the current load list's invoicing is undone through the load-list variant (trip 0):
// its trip order is freed whatever trip the row names.
TEST_F(CTeAbas, UndoOfALoadListsCTeUsesTheLoadListVariant) {
  db.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES (30290, 30200, 30290)");
  CTe(30290, "D", 30290);
  tela->Q_VerificaFat_NFe_CTe->ParamByName("sequencial_romaneio")->SetAsFloat(1001);
  tela->Q_VerificaFat_NFe_CTe->Open();
  ASSERT_FALSE(tela->Q_VerificaFat_NFe_CTe->IsEmpty());
  tela->desfazerFaturamentoCTe(999, 30290);
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fis.cte WHERE id_cte = 30290"), "0");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fis.cte_viagem_pedido WHERE id_cte = 30290"), "0");
}

// Preview of the trip's two CT-e in typing and a CT-e typed from paper: the conference DACTE
// with one page per CT-e and its page counter, then the paper CT-e on its own report.
TEST_F(CTeAbas, PreviewShowsTheDacteConferenceAndTheManualReport) {
  db.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES (30290, 30200, 30290)");
  CTe(30290, "D", 30290, 25002);
  db.Exec("INSERT INTO kovra_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (30290, 30290, 'MANOEL', '1')");
  QStringList dacte, rct;
  NaViagem([&] {
    tela->btnSelecionaTodos->Click();
    int vez = 0;
    const auto mostra = [&](TForm &p) {
      TppReport *r = vez++ == 0 ? tela->DacteConferencia : tela->ppRCT;
      (vez == 1 ? dacte : rct) = Textos(r);
      const QString pdf = QDir(Pasta()).filePath(vez == 1 ? "dacte-conferencia.pdf" : "rct.pdf");
      r->ExportToPdf(pdf);
      Png(pdf, vez == 1 ? "dacte-conferencia" : "rct");
      EXPECT_FALSE(tela->btnPreview->Enabled());
      p.SetModalResult(mrCancel);
    };
    dialogs.OnModal("F_Preview", mostra).OnModal("F_Preview", mostra);
    tela->btnPreview->Click();
    EXPECT_EQ(vez, 2) << Log().join("\n").toStdString();
    EXPECT_TRUE(tela->btnPreview->Enabled());
  });
  const QString d = dacte.join(" | ");
  EXPECT_TRUE(dacte.contains("1/1") && dacte.contains("1/2")) << d.toStdString();
  EXPECT_TRUE(d.contains("CARLOS PEREIRA") && d.contains("30200") && d.contains("30201")) << d.toStdString();
  EXPECT_TRUE(d.contains("SIM") && d.contains("A PAGAR") && d.contains("CT-e Normal")) << d.toStdString();
  EXPECT_TRUE(d.contains("TARIFA") && d.contains("33,87")) << d.toStdString();  // 420.00 / 12.4 t
  EXPECT_TRUE(d.contains("CHAVE: 52261211222333000181550010000302001000302006 NF 000030200")) << d.toStdString();
  EXPECT_FALSE(d.contains("MANOEL"));
  EXPECT_TRUE(rct.join(" ").contains("MANOEL")) << rct.join(" | ").toStdString();
}

// Receipts: 27 items with 13 lines give the breaks 1-13, 14-26 and 27-39.
TEST_F(CTeAbas, ReceiptBreaksOfATwentySevenItemNote) {
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, especie)"
          " VALUES (30290, 1, '55', 1, 30290, 'A', 'NFe')");
  db.Exec("INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, descricao)"
          " SELECT 3029000 + g, 30290, g, 'ITEM ' || g FROM generate_series(1, 27) g");
  db.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal,"
          " codigo_cliente, sequencial_pedido) VALUES (30290, 1, 30290, '1', 30290, 1001, 5001)");
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 30290);
  tela->FArquivoComprovantes = QDir(Pasta()).filePath("quebras");
  tela->imprimeComprovante(13, true);
  QFile::remove(tela->FArquivoComprovantes + "-comprovante.pdf");
  QStringList quebras;
  for (TQuery *q = tela->Q_ComprovanteQuebra; !q->Eof(); q->Next())
    quebras << QString("%1:%2-%3/%4")
                   .arg(q->FieldByName("quebra")->AsInteger())
                   .arg(q->FieldByName("inicio_selecao")->AsInteger())
                   .arg(q->FieldByName("fim_selecao")->AsInteger())
                   .arg(q->FieldByName("quebra_final")->AsInteger());
  EXPECT_EQ(quebras, QStringList({"1:1-13/3", "2:14-26/3", "3:27-39/3"}));
}

// The stub list: one stub per selected NF-e with its key as a Code 128 bar code that reads back.
TEST_F(CTeAbas, StubListCarriesTheKeyAsReadableBarCode) {
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
          " situacao, especie, origem, destinatario, valor_total, data_emissao, placa_veiculo) VALUES"
          " (30290, 1, '55', 1, 30290, '52261211222333000181550010000302901000302903', 'A', 'NFe', 'S', 'CLIENTE A',"
          " 1234.5, trunc(oracle.sysdate()), 'AAA1B23'),"
          " (30291, 1, '55', 1, 30291, '52261211222333000181550010000302911000302919', 'C', 'NFe', 'S', 'CLIENTE B',"
          " 10, trunc(oracle.sysdate()), NULL)");
  // The NF-e selection as the receipts button leaves it: the two notes under key 1.
  tela->TabSheetNFe->SetTabVisible(false);
  tela->TabSheetRomaneio->SetTabVisible(true);
  tela->selecionarNFe();
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 30290);
  InsereClausulaIn(1, 30291);
  tela->Q_NFeSelecionada->Close();
  tela->Q_NFeSelecionada->Open();
  tela->FArquivoComprovantes = QDir(Pasta()).filePath("canhotos");
  const QString pdf = tela->FArquivoComprovantes + "-canhotos.pdf";
  QFile::remove(pdf);
  tela->imprimeCanhotos(false);
  ASSERT_TRUE(QFile::exists(pdf));
  const QStringList textos = Textos(tela->ppCanhotos);
  EXPECT_TRUE(textos.contains("No. 30290") && textos.contains("SÉRIE : 1") && textos.contains("1.234,50"))
      << textos.join(" | ").toStdString();
  EXPECT_TRUE(textos.contains("AAA1B23"));
  Png(pdf, "canhotos");
  Png(pdf, "canhotos-200", 200);
  QProcess zbar;
  zbar.start("zbarimg", {"--raw", "-q", QDir(Pasta()).filePath("canhotos-200.png")});
  ASSERT_TRUE(zbar.waitForFinished(30000));
  const QStringList lidos = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(lidos.contains("52261211222333000181550010000302901000302903") &&
              lidos.contains("52261211222333000181550010000302911000302919"))
      << lidos.join(" | ").toStdString();
}

// Imprime on the trip tab: the server prints each authorised CT-e on its own printer; a CT-e in
// typing in the normal form is named and skipped.
TEST_F(CTeAbas, PrintByTheServerSkipsACTeInTyping) {
  db.Exec("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte) VALUES (30290, 30200, 30290)");
  CTe(30290, "D", 30290, 25002);
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A', forma_emissao = 1 WHERE id_cte IN (30200, 30201)");
  db.Exec("UPDATE kovra_fis.cte SET forma_emissao = 1 WHERE id_cte = 30290");
  for (int id : {30200, 30201}) {
    FakeEdocDocumento d;
    d.chave = Committed(QString("select chave_acesso from kovra_fis.cte where id_cte = %1").arg(id));
    d.situacao = "AUTORIZADA";
    fake.AddDocument("cte", d);
  }
  NaViagem([&] {
    tela->btnSelecionaTodos->Click();
    dialogs.Answer(mrOk, "Os Documentos 30290 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                         "Denegados!\rOS outros Documentos Selecionados foram impressos!");
    tela->btnImprime->Click();
    EXPECT_TRUE(tela->btnImprime->Enabled());
  });
  QStringList impressos;
  for (const FakeRequest &r : fake.Server().Requests())
    if (r.Path.endsWith("/cte/imprime")) impressos << r.Query;
  ASSERT_EQ(impressos.size(), 2) << impressos.join("\n").toStdString();
  for (const QString &q : impressos) EXPECT_TRUE(q.contains("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")) << q.toStdString();
}
