// Document models: the dialog's parameter fields, the merge of one copy per master
// record, the refusals, the commitment term of demo load list 1001 printed to PDF from
// the NF-e manager and the contract of the demo's subcontracted CT-e.
#include "IniFiles.h"
#include "MergeDocuments.h"
#include "ModuleFixture.h"
#include "U_ImprimeDocumento.h"
#include "U_eDocImpressaoDocumentos.h"
#include "U_eDoc_Nativo.h"

#include <ComCtrls.h>
#include <MailMerge.h>
#include <Shell.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace mergedocs;

namespace {

const QString Advertencia = ".:: Advertência ::.";

class ImprimeDocumento : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("KOVRA_TEMP_DIR", temporaria.path().toUtf8());
    TIniFile(programa.filePath("nfeConfig.ini")).WriteString("NFe", "Ambiente", "2");
    anterior = SetShellHandler([this](TShellVerb, const QString &f) { abertos << f; });
  }
  void TearDown() override {
    SetShellHandler(anterior);
    SetSpoolerPrograms({}, {});
    SetOfficeProgram({});
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("KOVRA_TEMP_DIR");
    ModuleFixture::TearDown();
  }
  // A model of the demo group (or of a group without the clerk) with one master query.
  void Modelo(int id, const QByteArray &arquivo, const QString &sql, bool permitido = true) {
    db.Exec(QString("INSERT INTO kovra.grupo_documento_pasta VALUES (27290, 27290, 'RESTRITA') ON CONFLICT DO NOTHING"));
    db.Exec(QString("INSERT INTO kovra.modelo_documento VALUES (%1, 'MODELO %1', 'Modelo%1.docx', decode('%2', 'hex'), 'D', %3)")
                .arg(id)
                .arg(QString::fromLatin1(arquivo.toHex()))
                .arg(permitido ? 27201 : 27290));
    db.Exec(QString("INSERT INTO kovra.modelo_documento_query VALUES (%1, %1, 'MESTRE', '%2', NULL, 0)")
                .arg(id)
                .arg(QString(sql).replace("'", "''")));
  }
  static void Grava(const QImage &imagem, const QString &nome) {
    const QString pasta = QDir::temp().filePath("modelos-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(nome)));
  }
  static QByteArray Le(const QString &arquivo) {
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  // A PDF of the document turned into PNG pages for looking at.
  static void OlhaPdf(const QString &pdf, const QString &nome) {
    const QString pasta = QDir::temp().filePath("modelos-grabs");
    QDir().mkpath(pasta);
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "60", pdf, QDir(pasta).filePath(nome)});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
  }
  static QString PdfTexto(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // lp and lpstat stand-ins: the job's file is kept in the folder, the queue is empty.
  QString Impressora() {
    const QString lp = saida.filePath("lp");
    QFile f(lp);
    f.open(QIODevice::WriteOnly);
    f.write(QString("#!/bin/sh\nfor a; do last=$a; done\necho \"$@\" >> %1/lp.log\ncp \"$last\" %1/\n"
                    "echo 'request id is PDF-7 (1 file(s))'\n")
                .arg(saida.path())
                .toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    SetSpoolerPrograms(lp, "true");
    return lp;
  }
  QTemporaryDir programa, temporaria, saida;
  QStringList abertos;
  TShellHandler anterior;
};

}  // namespace

// The dialog builds an input per parameter kind; a list of two lines fills two rows of the
// key list numbered by the parameter's order, and the master query gives one copy per record.
TEST_F(ImprimeDocumento, ParameterFieldsAndAListOfTwoLines) {
  Modelo(27290, Docx({"Romaneio <<rom|aneio>> da empresa <<CODIGO_EMPRESA>> desde <<DESDE>>"}),
         "SELECT R.SEQUENCIAL_ROMANEIO ROMANEIO, R.CODIGO_EMPRESA, TO_CHAR(:DATA_BASE, 'DD/MM/YYYY') DESDE"
         " FROM KOVRA_VEN.ROMANEIO R WHERE TO_CHAR(R.SEQUENCIAL_ROMANEIO) IN"
         " (SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 31) AND R.CODIGO_EMPRESA = :EMPRESA"
         " AND R.DATA_EMISSAO <= :DATA_BASE AND NVL(:OBS, 'x') = NVL(:OBS, 'x') ORDER BY 1");
  db.Exec("INSERT INTO kovra.modelo_documento_query VALUES (27291, 27290, 'PSQ_EMPRESA',"
          " 'SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KOVRA_FIS.EMPRESA', NULL, 1)");
  db.Exec("INSERT INTO kovra.modelo_documento_parametro VALUES"
          " (27290, 'EMPRESA', 'Empresa', 'Numérico', '1', 60, 1, 1, 0, 27291),"
          " (27290, 'DATA_BASE', 'Data Base', 'Data', NULL, 100, 2, 0, 0, NULL),"
          " (27290, 'OBS', 'Observação', 'Caracter', 'nenhuma', 200, 3, 0, 0, NULL),"
          " (27290, 'ROMANEIOS', 'Romaneios', 'Lista de Valores', NULL, 120, 31, 0, 0, NULL),"
          " (27290, 'INTERNO', 'Interno', 'Caracter', 'x', 60, 4, 0, 1, NULL)");
  std::unique_ptr<TF_ImprimeDocumento> f(new TF_ImprimeDocumento(nullptr));
  dialogs.Answer(IDOK, "Processo Concluído!");
  dialogs.OnModal("F_ImprimeDocumento", [&](TForm &) {
    f->edtDocumento->SetText("27290");
    f->edtDocumentoExit(f->edtDocumento);
    EXPECT_EQ(f->lblDescricao->Caption(), "MODELO 27290");
    ASSERT_EQ(f->CamposParametro.size(), 4u);  // the internal one is not shown
    EXPECT_TRUE(dynamic_cast<TEdit *>(f->CampoParametro("empresa")));
    EXPECT_TRUE(dynamic_cast<TDateTimePicker *>(f->CampoParametro("DATA_BASE")));
    EXPECT_EQ(dynamic_cast<TEdit *>(f->CampoParametro("OBS"))->Text(), "nenhuma");
    auto *lista = dynamic_cast<TMemo *>(f->CampoParametro("ROMANEIOS"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Height(), 50);
    EXPECT_EQ(lista->Tag(), 31);
    EXPECT_TRUE(f->gbParametros->FindComponent("psqEMPRESA"));
    EXPECT_TRUE(f->gbParametros->FindComponent("lblPsqEMPRESA"));
    EXPECT_EQ(f->gbParametros->Height(), 25 + 4 * 25 + 28);
    EXPECT_EQ(f->ClientHeight(), 145 + 4 * 25 + 28);
    f->parametroExit(f->CampoParametro("EMPRESA"));
    EXPECT_EQ(dynamic_cast<TLabel *>(f->gbParametros->FindComponent("lblPsqEMPRESA"))->Caption(),
              db.Scalar("SELECT razao_social FROM kovra_fis.empresa WHERE codigo_empresa = 1"));
    lista->SetText("1001\n1003");
    Grava(f->Grab(), "modelos-parametros.png");
    f->B_Visualiza->Click();
    f->SetModalResult(mrCancel);
  });
  f->ShowModal();
  TQuery chaves;
  chaves.SetDatabaseName("Data_Base");
  chaves.SQL()->SetText("SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 31 ORDER BY 1");
  QStringList linhas;
  for (chaves.Open(); !chaves.Eof(); chaves.Next()) linhas << chaves.Fields().Fields(0)->AsString();
  EXPECT_EQ(linhas, (QStringList{"1001", "1003"}));
  ASSERT_EQ(abertos.size(), 2);
  EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "Modelo272900.docx");
  EXPECT_TRUE(Text(Le(abertos[0])).startsWith("Romaneio 1001 da empresa 1 desde " + CurrentDate().toString("dd/MM/yyyy")));
  EXPECT_TRUE(Text(Le(abertos[1])).startsWith("Romaneio 1003 da empresa 1"));
  // the model stays unmerged beside its copies
  EXPECT_TRUE(Text(Le(temporaria.filePath("Modelo27290.docx"))).contains("<<romaneio>>"));
}

// Three master records give three documents; a copy that cannot be written is reported once
// and the others go on.
TEST_F(ImprimeDocumento, ThreeMasterRecordsAndOneCopyThatFails) {
  Modelo(27292, Docx({"Romaneio <<SEQUENCIAL_ROMANEIO>>"}),
         "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO IN (1001, 1002, 1003) ORDER BY 1");
  std::unique_ptr<TF_ImprimeDocumento> f(new TF_ImprimeDocumento(nullptr));
  dialogs.Answer(IDOK, "Processo Concluído!");
  f->VisualizaDocumentoSemTela(27292, nullptr, f->B_Visualiza);
  ASSERT_EQ(abertos.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(Le(abertos[i])), QString("Romaneio %1\n").arg(1001 + i));
  abertos.clear();
  QFile::remove(temporaria.filePath("Modelo272921.docx"));
  QDir().mkpath(temporaria.filePath("Modelo272921.docx"));  // the second copy's place is taken
  dialogs.Answer(IDOK, "Não foi possível acessar o modelo do OpenOffice.").Answer(IDOK, "Processo Concluído!");
  f->VisualizaDocumentoSemTela(27292, nullptr, f->B_Visualiza);
  EXPECT_EQ(abertos.size(), 2);
  EXPECT_EQ(dialogs.Calls().at(1).Request.Caption, Advertencia);
}

// A model of a group without the clerk is not found; a blank model and a missing
// converter are refused; nothing is produced.
TEST_F(ImprimeDocumento, RefusalsChangeNothing) {
  Modelo(27293, Docx({"x"}), "SELECT 1 UM FROM DUAL", false);
  Modelo(27294, Docx({"<<UM>>"}), "SELECT 1 UM FROM DUAL");
  std::unique_ptr<TF_ImprimeDocumento> f(new TF_ImprimeDocumento(nullptr));
  dialogs.Answer(IDOK, "Atenção! Documento não localizado. Por favor verifique.");
  EXPECT_THROW(f->ImprimeDocumentoSemTela(27293, nullptr, f->B_Visualiza), EAbort);
  f->edtDocumento->SetText("");
  f->edtDocumentoExit(f->edtDocumento);
  dialogs.Answer(IDOK, "Informe um modelo antes !!!");
  f->B_Visualiza->Click();
  SetOfficeProgram(saida.filePath("nenhum"));
  dialogs.Answer(IDOK, "Não existe nenhum Software necessário para visualizar o documento!\nVerifique a instalação");
  f->VisualizaDocumentoSemTela(27294, nullptr, f->B_Visualiza);
  EXPECT_TRUE(abertos.isEmpty());
  for (const auto &c : dialogs.Calls()) EXPECT_EQ(c.Request.Caption, Advertencia);
}

// "Termo Compromisso" of the manager on demo load list 1001: the term is merged over the
// ticked notes' load list and printed as a PDF to the printer chosen.
TEST_F(ImprimeDocumento, CommitmentTermOfLoadList1001PrintedToPdf) {
  if (!OfficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
  Impressora();
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_TRUE(edoc);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 1001);
  dialogs.Answer(mrOk, "Não foi possível localizar o certificado digital.");
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    edoc->marcarRomaneio(0);
    edoc->Q_Romaneio->First();
    edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", 24001);
    edoc->Q_Romaneio->Edit();
    edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
    edoc->Q_Romaneio->Post();
    dialogs.AnswerPrint(true, "PDF").Answer(IDOK, "Processo Concluído!");
    edoc->btnTermoCompromisso->Click();
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
  const QString pdf = saida.filePath("TermoCompromisso0.pdf");
  ASSERT_TRUE(QFileInfo::exists(pdf)) << Le(saida.filePath("lp.log")).toStdString();
  EXPECT_TRUE(Le(saida.filePath("lp.log")).startsWith("-d PDF -n 1 "));
  EXPECT_FALSE(QFileInfo::exists(saida.filePath("TermoCompromisso1.pdf")));
  const QString texto = PdfTexto(pdf);
  EXPECT_TRUE(texto.contains("Romaneio n.º 1001")) << texto.toStdString();
  EXPECT_TRUE(texto.contains(db.Scalar("SELECT razao_social FROM kovra_fis.empresa WHERE codigo_empresa = 1")));
  EXPECT_FALSE(texto.contains("<<"));
  OlhaPdf(pdf, "termo-compromisso");
}

// The CT-e document set: the subcontracted CT-e lists its contract; a declaration of a
// CT-e in typing stops the run before anything is produced; the contract merges over the
// CT-e of key list 17.
TEST_F(ImprimeDocumento, ContractOfTheSubcontractedCTe) {
  if (!OfficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
  db.Exec("INSERT INTO kovra_ven.documentos_transportadora VALUES (1, 5, 27202)");
  dialogs.OnModal("F_eDocImpressaoDocumentos", [&](TForm &form) {
    auto &f = static_cast<TF_eDocImpressaoDocumentos &>(form);
    EXPECT_TRUE(f.chkContrato->Enabled() && f.chkContrato->Checked());
    EXPECT_TRUE(f.chkDeclaracao->Enabled());
    EXPECT_TRUE(f.chkCartaFrete->Enabled());  // CT-e 25001 has a freight letter
    EXPECT_FALSE(f.chkAbastecimento->Enabled());
    dialogs.Answer(IDOK, "O CT-e 25001 Não esta com situação Autorizada! Por favor Verifique.");
    f.B_Visualiza->Click();
    EXPECT_TRUE(abertos.isEmpty());
    f.chkDeclaracao->SetChecked(false);
    f.chkContrato->SetChecked(false);
    f.chkCartaFrete->SetChecked(false);
    dialogs.Answer(IDOK, "É Necessário Informar um Tipo de Documento!");
    f.B_Visualiza->Click();
    f.SetModalResult(mrCancel);
  });
  ExibeImpressaoDocumentosCTe({27201, 25001});
  dialogs.OnModal("F_eDocImpressaoDocumentos", [&](TForm &form) {
    auto &f = static_cast<TF_eDocImpressaoDocumentos &>(form);
    dialogs.Answer(IDOK, "Processo Concluído!");
    f.B_Visualiza->Click();
    f.SetModalResult(mrCancel);
  });
  ExibeImpressaoDocumentosCTe({27201});
  // the contract and, as the CT-e's sender has it too, the declaration: one slot per row
  ASSERT_EQ(abertos.size(), 2);
  EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "ContratoTransporte-272010.docx");
  EXPECT_EQ(QFileInfo(abertos[1]).fileName(), "ContratoTransporte-272011.docx");
  const QString pdf = ConvertToPdf(abertos[0], saida.path(), saida.filePath("perfil"));
  const QString texto = PdfTexto(pdf);
  EXPECT_TRUE(texto.contains("TRANSPORTES RIO VERDE LTDA")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("1.250,00"));
  EXPECT_TRUE(texto.contains("CT-e n.º 27201"));
  OlhaPdf(pdf, "contrato-cte");
}

// A report model: its stored template reads the model's query through the pipeline named
// after it, with the parameter bound, and shows in the preview.
TEST_F(ImprimeDocumento, ReportModelShowsInThePreview) {
  const QString modelo =
      "# report template 1\n"
      "report width=210 height=297 orientation=portrait left=10 top=10 right=10 bottom=10 title=\"ROMANEIOS\" pipeline=RBpp_MESTRE\n"
      "band type=detail height=8\n"
      "text left=0 top=0 width=40 height=6 font=Arial size=10 text=\"Romaneio\"\n"
      "field left=40 top=0 width=40 height=6 font=Arial size=10 pipeline=RBpp_MESTRE field=SEQUENCIAL_ROMANEIO\n";
  Modelo(27295, modelo.toUtf8(),
         "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO >= :INICIO"
         " AND SEQUENCIAL_ROMANEIO <= 1003 ORDER BY 1");
  db.Exec("UPDATE kovra.modelo_documento SET tipo = 'R' WHERE id_modelo_documento = 27295");
  db.Exec("INSERT INTO kovra.modelo_documento_parametro VALUES (27295, 'INICIO', 'Início', 'Numérico', '1001', 60, 1, 0, 0, NULL)");
  std::unique_ptr<TF_ImprimeDocumento> f(new TF_ImprimeDocumento(nullptr));
  QStringList pagina;
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    pagina = f->CurrentReport->PageTexts(0);
    form.SetModalResult(mrCancel);
  });
  TParams parametros;
  parametros.CreateParam(ftFloat, "INICIO", ptInput)->SetAsFloat(1002);
  f->VisualizaDocumentoSemTela(27295, &parametros, f->B_Visualiza);
  EXPECT_EQ(pagina.join(" ").count("Romaneio"), 2) << pagina.join(" | ").toStdString();
  EXPECT_TRUE(pagina.join(" ").contains("1002"));
  EXPECT_FALSE(pagina.join(" ").contains("1001"));
}

// With only the freight letter asked for, no model is merged: its stop is said.
TEST_F(ImprimeDocumento, FreightLetterAloneMergesNothing) {
  db.Exec("INSERT INTO kovra_fis.cte_carta_frete VALUES (27201, 27201)");
  dialogs.OnModal("F_eDocImpressaoDocumentos", [&](TForm &form) {
    auto &f = static_cast<TF_eDocImpressaoDocumentos &>(form);
    EXPECT_TRUE(f.chkCartaFrete->Enabled() && f.chkCartaFrete->Checked());
    f.chkContrato->SetChecked(false);
    f.chkDeclaracao->SetChecked(false);
    dialogs.Answer(mrOk, "Operação não disponível: a carta frete e o abastecimento da viagem").Answer(IDOK, "Processo Concluído!");
    f.B_Imprime->Click();
    f.SetModalResult(mrCancel);
  });
  ExibeImpressaoDocumentosCTe({27201});
  EXPECT_TRUE(abertos.isEmpty());
}
