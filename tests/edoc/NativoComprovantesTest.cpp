#include "Buttons.h"
#include "DBCtrls.h"
#include "NativoAutoridade.h"
#include "Printers.h"
#include "ReportComponents.h"
#include "ReportDesigner.h"
#include "SysUtils.h"
#include "U_LayoutNotaFiscal.h"
#include "U_eDocValidaNumeroNota.h"
#include "U_eDoc_Impressao_Comprovantes.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Receipts, stub list, CT-e undo and notes on pre-printed paper of the component manager of
// company 1. Notes 27110 + n carry n items; PDFs and grabs go to the temporary folder's
// "edoc-comprovantes" for looking at.
class NativoComprovantes : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    qputenv("CUPS_SERVER", "127.0.0.1:9");  // no scheduler: no printer takes a job
    QFile f(programa.filePath("cteConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[CTe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%4/ws\n"
                    "Homologacao.SVCRS=%4/svc-rs\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    f.close();
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
    QDir().mkpath(Pasta());
  }
  void TearDown() override {
    printers::SetCurrent({});
    printers::SetLpoptionsProgram("lpoptions");
    NativoAutoridade::TearDown();
  }
  static QString Pasta() { return QDir::temp().filePath("edoc-comprovantes"); }
  // Note 27110 + n of company 1 with n items of 10 kg, its outbound note of order 5001, in
  // the category given.
  double Nota(int n, const QString &situacao, int forma = 1, int categoria = 2) {
    const double id = 27110 + n;
    db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
                    " situacao, forma_emissao, tipo_documento, data_emissao, valor_total, destinatario, id_entidade_dest,"
                    " natureza_operacao, especie) VALUES (%1, 1, '55', 1, %2, '%3', '%4', %5, 1, trunc(oracle.sysdate()),"
                    " %6, 'SUPERMERCADO BOA COMPRA LTDA', 1, 'VENDA', 'NFe')")
                .arg(id).arg(700 + n)
                .arg(QString("5226121122233300018155001%1").arg(700 + n, 19, 10, QChar('0')), situacao)
                .arg(forma).arg(n * 150.0));
    for (int i = 1; i <= n; ++i)
      db.Exec(QString("INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item,"
                      " codigo_produto, descricao, unidade, quantidade, valor_unitario, valor_total)"
                      " VALUES (%1, %2, %3, '10%3', 'CORTE BOVINO %3', 'KG', 10, 15, 150)")
                  .arg(qlonglong(id) * 100 + i).arg(id).arg(i));
    db.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
                    " id_nota_fiscal, codigo_cliente, sequencial_pedido, situacao, sequencial_categoria_pedido)"
                    " VALUES (%1, 1, %2, '1', %1, 1001, 5001, 'I', %3)")
                .arg(id).arg(700 + n).arg(categoria));
    return id;
  }
  TQuery *Selecao(const QList<double> &ids) {
    LimpaClausulaIn(1);
    for (double id : ids) InsereClausulaIn(1, id);
    edoc->Q_NFeSelecionada->Close();
    edoc->Q_NFeSelecionada->Open();
    return edoc->Q_NFeSelecionada;
  }
  void NaTelaNFe(double id) {
    edoc->TabSheetRomaneio->SetTabVisible(false);
    edoc->TabSheetNFe->SetTabVisible(true);
    edoc->Q_NFe->Close();
    edoc->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(id);
    edoc->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(0);
    edoc->Q_NFe->Open();
    ASSERT_TRUE(edoc->Q_NFe->Locate("ID_NOTA_FISCAL", id));
  }
  QString Situacao(double id) {
    return db.Scalar(QString("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
  }
  static QStringList Png(const QString &pdf) {
    const QString base = QFileInfo(pdf).path() + "/" + QFileInfo(pdf).completeBaseName();
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, base}), 0);
    return QDir(QFileInfo(pdf).path()).entryList({QFileInfo(pdf).completeBaseName() + "*.png"});
  }

  TF_eDoc_Nativo *edoc = nullptr;
};

QStringList Textos(TCustomReport *r) {
  QStringList t;
  for (int i = 0; i < r->PageCount(); ++i) t << r->PageTexts(i);
  return t;
}

}  // namespace

// ---- Receipts and the stub list ----------------------------------------------------------

// 27 items: three parts of 13, 13 and 1 lines, two to a page ("1a. Via", "2a. Via"); the
// continuation dots on the first two, the totals only on the third. A note in typing issued
// normally is refused by number; nothing selected is refused.
TEST_F(NativoComprovantes, TwentySevenItemsPrintThreeReceiptPartsWithTotalsOnTheLast) {
  const double nota = Nota(27, "A");
  const double digitacao = Nota(3, "D"), contingencia = Nota(4, "D", 5);
  edoc->FArquivoComprovantes = QDir(Pasta()).filePath("recibos");
  QFile::remove(edoc->FArquivoComprovantes + "-comprovante.pdf");

  NaTelaNFe(digitacao);
  dialogs.Answer(mrOk, "Os Documentos 703 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  edoc->btnComprovante->Click();

  NaTelaNFe(contingencia);
  dialogs.OnModal("F_eDoc_Impressao_Comprovantes", [](TForm &f) { f.SetModalResult(mrCancel); });
  edoc->btnComprovante->Click();

  NaTelaNFe(nota);
  dialogs.OnModal("F_eDoc_Impressao_Comprovantes", [](TForm &f) {
    auto &opcoes = dynamic_cast<TF_eDoc_Impressao_Comprovantes &>(f);
    opcoes.cbxRelacaoCanhotos->SetChecked(false);
    opcoes.B_Imprime->Click();
  });
  edoc->btnComprovante->Click();
  EXPECT_EQ(dialogs.Pending(), 0);

  TppReport *r = edoc->ppComprovante;
  ASSERT_EQ(r->PageCount(), 2);
  const QStringList pagina1 = r->PageTexts(0), pagina2 = r->PageTexts(1);
  EXPECT_TRUE(pagina1.contains("Parte 1 de 3") && pagina1.contains("Parte 2 de 3"));
  EXPECT_TRUE(pagina1.contains("1a. Via") && pagina1.contains("2a. Via"));
  EXPECT_TRUE(pagina2.contains("Parte 3 de 3") && pagina2.contains("1a. Via"));
  const QStringList todos = Textos(r);
  EXPECT_EQ(todos.filter("CORTE BOVINO").size(), 27);
  EXPECT_EQ(todos.filter("Continua").size(), 2);
  EXPECT_EQ(todos.filter(QRegularExpression("^Itens: ")).size(), 1);
  EXPECT_TRUE(pagina2.contains("Itens: 27"));
  EXPECT_TRUE(pagina2.contains("Valor Total: 4.050,00"));
  EXPECT_EQ(Png(edoc->FArquivoComprovantes + "-comprovante.pdf").size(), 2);
}

// The goods' lots follow the receipts on a page of their own; without lots, a company that
// asks for it gets the receipt of payment on delivery at the foot of the last page.
TEST_F(NativoComprovantes, TraceabilityPageOrPaymentReceiptCloseTheReceipts) {
  const double nota = Nota(2, "A");
  edoc->FArquivoComprovantes = QDir(Pasta()).filePath("rastreabilidade");
  db.Exec("UPDATE kovra_ven.parametros SET imprime_recibo_pgto_entrega = 1 WHERE codigo_empresa = 1");
  Selecao({nota});
  edoc->imprimeComprovante(13, false);
  ASSERT_EQ(edoc->ppComprovante->PageCount(), 1);
  EXPECT_TRUE(edoc->ppComprovante->PageTexts(0).contains("RECIBO DE PAGAMENTO NA ENTREGA"));

  db.Exec("INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade, peso)"
          " VALUES (27112, 27112, 1, 10)");
  db.Exec("INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote,"
          " peso, numero_caixa) VALUES (27112, 27112, 'L-2026-118', 10, 'CX-7')");
  Selecao({nota});
  edoc->imprimeComprovante(13, false);
  ASSERT_EQ(edoc->ppComprovante->PageCount(), 2);
  const QStringList lotes = edoc->ppComprovante->PageTexts(1);
  EXPECT_TRUE(lotes.contains("RASTREABILIDADE DOS PRODUTOS ENTREGUES") && lotes.contains("L-2026-118"));
  EXPECT_FALSE(Textos(edoc->ppComprovante).contains("RECIBO DE PAGAMENTO NA ENTREGA"));
  Png(edoc->FArquivoComprovantes + "-comprovante.pdf");
}

// The stub list: one stub per selected NF-e with its access key as a Code 128 bar code that
// reads back.
TEST_F(NativoComprovantes, StubListCarriesTheAccessKeyAsReadableBarCode) {
  const double a = Nota(1, "A"), b = Nota(2, "C");
  edoc->FArquivoComprovantes = QDir(Pasta()).filePath("canhotos");
  const QString pdf = edoc->FArquivoComprovantes + "-canhotos.pdf";
  QFile::remove(pdf);
  Selecao({a, b});
  edoc->imprimeRelacaoCanhotos(false);
  ASSERT_TRUE(QFile::exists(pdf));
  const QStringList textos = Textos(edoc->ppCanhotos);
  EXPECT_TRUE(textos.contains("No. 701") && textos.contains("No. 702") && textos.contains("SÉRIE : 1"));
  EXPECT_TRUE(textos.contains("Cancelada"));
  Png(pdf);
  const QString alta = QDir(Pasta()).filePath("canhotos-200");
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "200", "-f", "1", "-l", "1", "-singlefile", pdf, alta}), 0);
  QProcess zbar;
  zbar.start("zbarimg", {"--raw", "-q", alta + ".png"});
  ASSERT_TRUE(zbar.waitForFinished(30000));
  const QStringList lidos = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  const QString chaveA = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27111"),
                chaveB = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 27112");
  EXPECT_TRUE(lidos.contains(chaveA) && lidos.contains(chaveB)) << lidos.join(" | ").toStdString();
}

// ---- Certificates, CT-e documents and the undo of CT-e --------------------------------------

// Certificates print for stand-alone notes: another note is refused, the demo's authorised
// stand-alone note opens its print dialog on it.
TEST_F(NativoComprovantes, CertificatesOpenThePrintDialogOfTheStandAloneNote) {
  NaTelaNFe(Nota(1, "A"));
  dialogs.Answer(mrOk, "Nenhuma das notas selecionadas é uma nota avulsa");
  EXPECT_THROW(edoc->BtnCertificadosClick(nullptr), EAbort);
  NaTelaNFe(db.Scalar("SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE sequencial_nota = 93001").toDouble());
  QString mostrado;
  dialogs.OnModal("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&](TForm &f) {
    mostrado = f.Caption();
    f.SetModalResult(mrCancel);
  });
  edoc->FormShow(edoc);
  ASSERT_TRUE(edoc->BtnCertificados->Visible());
  Application->Invoke(edoc->BtnCertificados, [this] { edoc->BtnCertificados->Click(); });
  EXPECT_EQ(mostrado, "Parâmetros de Impressão do Certificado / Guia");

  // A module without the certificates' print (Vendix) does not offer the button.
  auto impressao = ImpressaoCertificadosNotasAvulsas();
  ImpressaoCertificadosNotasAvulsas() = nullptr;
  edoc->FormShow(edoc);
  EXPECT_FALSE(edoc->BtnCertificados->Visible());
  ImpressaoCertificadosNotasAvulsas() = impressao;
}

// An imported CT-e (cte_importado_terceiro 1) is undone even when authorised; another
// authorised CT-e refuses the selection. The CT-e side's documents stop at the missing set dialog.
TEST_F(NativoComprovantes, UndoOfAnImportedAuthorisedCTeIsAllowed) {
  db.Exec("UPDATE kovra_rh.funcionario SET cte_permitir_faturar = 1 WHERE username = 'FATURISTA'");
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte IN (25001, 25002)");
  db.Exec("UPDATE kovra_fis.cte SET cte_importado_terceiro = 1 WHERE id_cte = 25001");
  LimpaClausulaIn(15);
  for (double c : {25001, 25002}) InsereClausulaIn(15, c);
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    const auto marca = [&](std::initializer_list<double> ctes) {
      TQuery *q = edoc->Q_Cte;
      for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        q->FieldByName("SEL")->SetAsInteger(QList<double>(ctes).contains(q->FieldByName("id_cte")->AsFloat()) ? 1 : 0);
        q->Post();
      }
    };
    marca({25001, 25002});
    dialogs.Answer(mrOk, "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
    EXPECT_THROW(edoc->btnDesfazerFaturamentoCTeClick(nullptr), EAbort);
    marca({25001});
    dialogs.Answer(mrYes, "Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?");
    dialogs.Answer(mrOk, "Processamento Concluído!");
    edoc->btnDesfazerFaturamentoCTeClick(nullptr);
    // The documents of the CT-e side: the set's dialog opens on the selected CT-e (key list 16).
    marca({25002});
    bool conjunto = false;
    dialogs.OnModal("F_eDocImpressaoDocumentos", [&](TForm &documentos) {
      conjunto = true;
      TQuery chave16;
      chave16.SetDatabaseName("Data_Base");
      chave16.SQL()->SetText("select count(*) || ':' || max(numero) from kovra.clausula_in where chave = 16");
      chave16.Open();
      EXPECT_EQ(chave16.Fields(0)->AsString(), "1:25002");
      documentos.SetModalResult(mrCancel);
    });
    edoc->btnDocumentosClick(nullptr);
    EXPECT_TRUE(conjunto);
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarCTe();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.cte WHERE id_cte = 25001"), "0");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.cte_viagem_pedido WHERE id_cte = 25001"), "0");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_fis.cte WHERE id_cte = 25002"), "A");
}

// ---- Notes on pre-printed paper ----------------------------------------------------------

// 50 typing notes may print; 51 are refused; one printed note refuses the selection.
TEST_F(NativoComprovantes, PrintingSelectionTakesAtMostFiftyTypingNotes) {
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero, situacao, forma_emissao)"
          " SELECT 27140 + g, 1, 800 + g, 'D', 1 FROM generate_series(1, 51) g");
  QList<double> cinquenta;
  for (int i = 1; i <= 50; ++i) cinquenta << 27140 + i;
  EXPECT_TRUE(edoc->verificaSelecaoImpressao(Selecao(cinquenta)));
  dialogs.Answer(mrOk, "Atenção! Envio não permitido, selecione no máximo 50 Notas");
  EXPECT_FALSE(edoc->verificaSelecaoImpressao(Selecao(cinquenta + QList<double>{27191})));
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 27141");
  dialogs.Answer(mrOk, "Atenção! Somente é permitido imprimir Notas em Digitação!");
  EXPECT_FALSE(edoc->verificaSelecaoImpressao(Selecao({27141, 27142})));
  dialogs.Answer(mrOk, "Atenção! Selecione uma nota para prosseguir! ");
  EXPECT_FALSE(edoc->verificaSelecaoImpressao(Selecao({})));
}

// The typed number is compared as a number.
TEST_F(NativoComprovantes, NumberConfirmationComparesNumbers) {
  const struct {
    QString digitado;
    int resultado;
    QString mensagem;
  } casos[] = {{"00123", mrOk, {}},
               {"123", mrOk, {}},
               {"124", mrNone,
                "O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das Notas"
                " (123). Por favor, verifique!"},
               {"", mrNone, "É necessário informar o número da Nota!"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.digitado.toStdString());
    std::unique_ptr<TF_eDocValidaNumeroNota> f(CreateForm<TF_eDocValidaNumeroNota>(nullptr));
    f->v_numero_nota = 123;
    f->edtNumeroNota->SetText(c.digitado);
    if (!c.mensagem.isEmpty()) dialogs.Answer(mrOk, c.mensagem);
    f->SpeedButton2->Click();
    EXPECT_EQ(f->ModalResult(), c.resultado);
  }
  std::unique_ptr<TF_eDocValidaNumeroNota> f(CreateForm<TF_eDocValidaNumeroNota>(nullptr));
  f->edtNumeroNota->SetText("12A");
  EXPECT_THROW(f->SpeedButton2Click(nullptr), EConvertError);
}

// The paper form on the CUPS queue through lpoptions (a stand-in keeping the options file):
// twice gives one form, chosen for the queue each time; a queue that refuses the size gives
// lpoptions' own text; without a printer nothing is run.
TEST_F(NativoComprovantes, CustomFormIsReplacedAndChosenOnTheQueue) {
  const QString script = programa.filePath("lpoptions"), estado = programa.filePath("lpoptions.state");
  QFile f(script);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n"
          "state=\"$(dirname \"$0\")/lpoptions.state\"; touch \"$state\"\n"
          "echo \"$*\" >> \"$(dirname \"$0\")/lpoptions.log\"\n"
          "case \"$2\" in desconhecida*) echo 'lpoptions: Unknown printer or class.' >&2; exit 1;; esac\n"
          "if [ \"$1\" = -x ]; then grep -v \"^Dest $2 \" \"$state\" > \"$state.n\"; mv \"$state.n\" \"$state\"; exit 0; fi\n"
          "[ -z \"$3\" ] && exit 0\n"
          "case \"$2\" in recusa*) echo \"lpoptions: Unable to set $4 on $2: not supported.\" >&2; exit 1;; esac\n"
          "grep -v \"^Dest $2 \" \"$state\" > \"$state.n\"; echo \"Dest $2 $4\" >> \"$state.n\"; mv \"$state.n\" \"$state\"\n");
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  printers::SetLpoptionsProgram(script);
  std::unique_ptr<TF_LayoutNotaFiscal> layout(CreateForm<TF_LayoutNotaFiscal>(nullptr));

  layout->SetCustomForm("Custom", 18, 18);  // no printer
  EXPECT_FALSE(QFile::exists(programa.filePath("lpoptions.log")));

  printers::SetCurrent("fila");
  layout->SetCustomForm("Custom", 18, 18);
  layout->SetCustomForm("Custom", 18, 18);
  QFile s(estado);
  ASSERT_TRUE(s.open(QIODevice::ReadOnly));
  QStringList linhas = QString::fromUtf8(s.readAll()).split('\n', Qt::SkipEmptyParts);
  linhas.sort();
  EXPECT_EQ(linhas, (QStringList{"Dest fila media=Custom.180x180mm", "Dest fila/Custom media=Custom.180x180mm"}));

  for (const auto &[fila, texto] : {std::pair<QString, QString>{"desconhecida", "lpoptions: Unknown printer or class."},
                                   {"recusa", "lpoptions: Unable to set media=Custom.180x180mm on recusa/Custom: not supported."}}) {
    printers::SetCurrent(fila);
    try {
      layout->SetCustomForm("Custom", 18, 18);
      ADD_FAILURE() << "accepted " << fila.toStdString();
    } catch (const EPrinterError &E) {
      EXPECT_EQ(E.Message(), texto);
    }
  }
}

// Three notes: the first on a category with a stored layout prints (to the file the print
// dialog chose) and is marked printed; the second's category has no layout and stops the
// run there; the third stays in typing. A cancelled print dialog or a printer that takes no
// job marks nothing.
TEST_F(NativoComprovantes, PaperNotesPrintByTheirLayoutAndStopWhereOneIsMissing) {
  // the domestic sales category without its layout
  db.Exec("UPDATE kovra_ven.categoria_pedido SET id_layout_nota_fiscal = NULL WHERE sequencial_categoria_pedido = 1");
  const double primeira = Nota(2, "D"), semLayout = Nota(3, "D", 1, 1), terceira = Nota(4, "D");
  const QString pdf = QDir(Pasta()).filePath("nota-formulario.pdf");
  QFile::remove(pdf);
  const auto confirma = [&](const QString &numero) {
    dialogs.OnModal("F_eDocValidaNumeroNota", [numero](TForm &f) {
      auto &v = dynamic_cast<TF_eDocValidaNumeroNota &>(f);
      v.edtNumeroNota->SetText(numero);
      v.SpeedButton2->Click();
    });
  };
  confirma("702");
  dialogs.AnswerPrint(true, pdf);
  dialogs.Answer(mrOk, "Layout não cadastrado na Categoria VENDA MERCADO INTERNO! Por favor, verifique!");
  edoc->imprimeNotaLayout(Selecao({primeira, semLayout, terceira}));
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Situacao(primeira), "A");
  EXPECT_EQ(Situacao(semLayout), "D");
  EXPECT_EQ(Situacao(terceira), "D");
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(Png(pdf).size(), 1);
  QProcess texto;
  texto.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(texto.waitForFinished(30000));
  const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(conteudo.contains("CORTE BOVINO 2") && conteudo.contains("000702")) << conteudo.toStdString();

  confirma("000704");
  dialogs.AnswerPrint(false);
  edoc->imprimeNotaLayout(Selecao({terceira}));
  EXPECT_EQ(Situacao(terceira), "D");

  confirma("704");
  dialogs.AnswerPrint(true, "impressora-inexistente");
  dialogs.Answer(mrOk, "impressora-inexistente");
  edoc->imprimeNotaLayout(Selecao({terceira}));
  EXPECT_EQ(Situacao(terceira), "D");

  // A wrong number typed and then given up prints nothing.
  dialogs.OnModal("F_eDocValidaNumeroNota", [](TForm &f) { f.SetModalResult(mrCancel); });
  edoc->imprimeNotaLayout(Selecao({terceira}));
  EXPECT_EQ(Situacao(terceira), "D");
}

// A typing note cannot be cancelled as printed; a printed one is, with the held answers.
TEST_F(NativoComprovantes, OnlyPrintedNotesAreCancelledAsPrinted) {
  const double digitacao = Nota(1, "D"), impressa = Nota(2, "A");
  dialogs.Answer(mrOk, "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
  edoc->vCancelar = true;
  edoc->vJustificativaCancelamento = "Nota impressa com erro no formulário";
  edoc->cancelaNotaImpressa(digitacao);
  EXPECT_EQ(Situacao(digitacao), "D");
  Selecao({impressa});
  edoc->cancelaNotaImpressa(impressa);
  EXPECT_EQ(Situacao(impressa), "C");
}

// ---- The layout register -------------------------------------------------------------------

// A new layout is saved before the designer opens, so that the design is written into it by key.
TEST_F(NativoComprovantes, LayoutRegisterSavesANewLayoutBeforeDesigningIt) {
  std::unique_ptr<TF_LayoutNotaFiscal> f(CreateForm<TF_LayoutNotaFiscal>(nullptr));
  f->Show();
  EXPECT_FALSE(f->B_Filtro->Visible());
  EXPECT_FALSE(f->MainTable->IsEmpty());
  EXPECT_TRUE(f->Grab().save(QDir(Pasta()).filePath("layout-nota-fiscal.png")));
  QString salvo;
  SetDesignerHook([&](TReportDesigner &d) {
    d.Select(d.AddBand(dbDetail));
    ASSERT_NE(d.AddItem(dkText), nullptr);
    d.Save();
    salvo = "ok";
  });
  dialogs.OnModal("F_LayoutNotaFiscalDetalhe", [&](TForm &form) {
    auto &det = dynamic_cast<TF_LayoutNotaFiscalDetalhe &>(form);
    det.MainTable->FieldByName("DESCRICAO")->SetAsString("NOTA TESTE");
    det.btnAbrirArquivo->Click();
    form.SetModalResult(mrCancel);
  });
  f->B_Novo->Click();
  SetDesignerHook(nullptr);
  EXPECT_EQ(salvo, "ok");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.layout_nota_fiscal WHERE descricao = 'NOTA TESTE'"), "1");
  EXPECT_TRUE(db.Scalar("SELECT layout FROM kovra_fis.layout_nota_fiscal WHERE descricao = 'NOTA TESTE'")
                  .contains("band type=detail"));
}
