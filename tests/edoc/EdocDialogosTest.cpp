// The dialogs both e-document managers share: the EPEC monitor, the receipt options
// and the manual NFS-e key.
#include "ComCtrls.h"
#include "DBTables.h"
#include "IniFiles.h"
#include "TelaFixture.h"
#include "U_eDocContingenciaEPEC.h"
#include "U_eDocSetaChaveNFSe.h"
#include "U_eDoc_Impressao_Comprovantes.h"
#include "cxGrid.h"

#include <QDate>
#include <QTemporaryDir>

#include <libpq-fe.h>

namespace {

class EdocDialogos : public TelaFixture {
protected:
  static void Clica(TControl *c) {
    Application->Invoke(c, [c] { c->Click(); });
  }
};

// ---- Receipt options ----

TEST_F(EdocDialogos, ReceiptOptionsNeedOneBoxAndTellPreviewFromPrint) {
  TF_eDoc_Impressao_Comprovantes f(Application);
  // Both boxes cleared: both buttons refuse and the dialog stays; Sair cancels.
  dialogs.OnModal("F_eDoc_Impressao_Comprovantes", [&](TForm &) {
    f.cbxComprovanteEntrega->SetChecked(false);
    f.cbxRelacaoCanhotos->SetChecked(false);
    f.B_Visualiza->Click();
    f.B_Imprime->Click();
    EXPECT_EQ(f.ModalResult(), mrNone);
    Clica(f.B_Sair);
  });
  dialogs.Answer(mrOk, "Não foi selecionado uma opção para impressão!");
  dialogs.Answer(mrOk, "Não foi selecionado uma opção para impressão!");
  EXPECT_EQ(f.ShowModal(), mrCancel);

  struct Caso {
    TSpeedButton *botao;
    bool visualiza;
  };
  for (const Caso &c : {Caso{f.B_Visualiza, true}, Caso{f.B_Imprime, false}}) {
    dialogs.OnModal("F_eDoc_Impressao_Comprovantes", [&](TForm &) {
      f.cbxComprovanteEntrega->SetChecked(true);
      f.cbxRelacaoCanhotos->SetChecked(c.visualiza);
      if (c.visualiza) Grab(&f, "edoc-comprovantes");
      Clica(c.botao);
    });
    f.vVisualiza = !c.visualiza;  // what the previous use left
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.vVisualiza, c.visualiza);
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

// ---- Manual NFS-e key ----

class ChaveNFSe : public EdocDialogos {
protected:
  void SetUp() override {
    EdocDialogos::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    // The document manager's own table, reached through its own connection.
    db.Exec("CREATE TABLE public.\"TspdNFSe\" (nrps varchar(20), situacao varchar(20), nprotocolo varchar(200),"
            " dtautorizacao timestamp, nnota varchar(20), codverificacao varchar(20))");
    db.Exec("GRANT ALL ON public.\"TspdNFSe\" TO PUBLIC");
    db.Exec("INSERT INTO public.\"TspdNFSe\" (nrps, situacao, codverificacao) VALUES"
            " ('315', 'REJEITADA', 'X1'), ('315', 'AUTORIZADA', 'X2'), ('316', 'AUTORIZADA', 'X3')");
    TIniFile ini(programa.filePath("EdocNFSe.ini"));
    ini.WriteString("EdocNFSe", "SERVER NAME",
                    QString("%1:%2/%3").arg(PQhost(host), PQport(host), PQdb(host)));
    ini.WriteString("EdocNFSe", "USER NAME", "faturista");
    ini.WriteString("EdocNFSe", "PASSWORD", "faturista");
    ini.WriteString("EdocNFSe", "CodigoMunicipio", "5218805");
  }
  void TearDown() override {
    qunsetenv("KOVRA_PROGRAM_DIR");
    EdocDialogos::TearDown();
  }
  // Types the key for the RPS and presses OK, then closes what stays open.
  TModalResult Informa(const QString &rps, const QString &chave, bool grava = false) {
    TF_eDocSetaChaveNFSe f(Application);
    f.edNFSe->SetText(rps);
    dialogs.OnModal("F_eDocSetaChaveNFSe", [&](TForm &) {
      f.edChave->SetText(chave);
      if (grava) Grab(&f, "edoc-chave-nfse");
      f.B_OK->Click();
      if (f.ModalResult() == mrNone) Clica(f.B_Cancela);
    });
    return f.ShowModal();
  }
  QString Linhas() const {
    return db.Scalar("SELECT string_agg(nrps || ' ' || situacao || ' ' || coalesce(nprotocolo, '-') || ' ' ||"
                     " coalesce(nnota, '-') || ' ' || coalesce(codverificacao, '-'), '; ' ORDER BY nrps, situacao)"
                     " FROM public.\"TspdNFSe\"");
  }
  QTemporaryDir programa;
};

TEST_F(ChaveNFSe, KeyOfEightLettersGoesToTheRejectedRpsOnly) {
  const QString antes = Linhas();
  for (const char *curta : {"", "ABC-XYZ", "ABCDEFG"}) {
    dialogs.Answer(mrOk, "Informe a chave!");
    Informa("315", curta);
  }
  dialogs.Answer(mrOk, "Informe a chave!");
  Informa("", "ABCD-XYZW");
  EXPECT_EQ(Linhas(), antes);

  dialogs.Answer(mrOk, "Ok, chave aplicada!");
  Informa("315", "abcd-xyzw", true);  // typed in lower case, stored in upper case
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  EXPECT_EQ(Linhas(), "315 AUTORIZADA - - X2; 315 ENVIADA ABCD-XYZW_" + hoje + " 00:00:00_1_5218805 315 -; "
                      "316 AUTORIZADA - - X3");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM public.\"TspdNFSe\" WHERE dtautorizacao = current_date"), "1");

  // No rejected RPS of that number: said so, nothing written.
  const QString depois = Linhas();
  dialogs.Answer(mrOk, "Nenhum RPS 316 rejeitado");
  Informa("316", "ABCD-XYZW");
  // A key with a quote is a value like any other.
  dialogs.Answer(mrOk, "Nenhum RPS 316' OR '1'='1 rejeitado");
  Informa("316' OR '1'='1", "ABCD-XYZW");
  EXPECT_EQ(Linhas(), depois);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

TEST_F(ChaveNFSe, MunicipalityCodeIsASetting) {
  TIniFile(programa.filePath("EdocNFSe.ini")).WriteString("EdocNFSe", "CodigoMunicipio", "");
  const QString antes = Linhas();
  dialogs.Answer(mrOk, "Código do município do Manager e-Doc não configurado!");
  Informa("315", "ABCD-XYZW");
  EXPECT_EQ(Linhas(), antes);
}

// ---- EPEC monitor ----

class MonitorEPEC : public EdocDialogos {
protected:
  void SetUp() override {
    EdocDialogos::SetUp();
    selecao = Consulta(Application, "select * from kovra_nfe.nota_fiscal where id_nota_fiscal in"
                                    " (select numero from kovra.clausula_in where chave = 1)");
    logGerenciador = CreateControl<TRichEdit>(Application, nullptr, "logGerenciador");
  }
  void TearDown() override {
    delete selecao;
    delete logGerenciador;
    EdocDialogos::TearDown();
  }
  // The manager's send as the monitor drives it: authorises the selection of key list 1,
  // walking the list from its current row, and logs in green.
  TGerenciadorEPEC Gerenciador() {
    return {selecao,
            [this](TQuery *lista) {
              for (; !lista->Eof(); lista->Next()) ++passos;
              EXPECT_EQ(selecao->RecordCount(), enviadas);
              // key lists belong to the session: written through its connection
              std::unique_ptr<TQuery> autoriza(Consulta(nullptr, "UPDATE kovra_nfe.nota_fiscal SET situacao = 'A'"
                                                        " WHERE id_nota_fiscal IN"
                                                        " (SELECT numero FROM kovra.clausula_in WHERE chave = 1)"));
              autoriza->ExecSQL();
              logGerenciador->SelAttributes()->SetColor(clGreen);
              logGerenciador->Lines()->Add("NFe autorizadas");
            },
            logGerenciador};
  }
  static QStringList Marcas(TF_eDocContingenciaEPEC &f) { return Coluna(f.Q_Nota, "SEL"); }
  TQuery *selecao = nullptr;
  TRichEdit *logGerenciador = nullptr;
  int passos = 0, enviadas = 0;
};

TEST_F(MonitorEPEC, SelectionMarksAndCountersOfTheList) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'R' WHERE id_nota_fiscal = 26002");
  TF_eDocContingenciaEPEC f(Application, Gerenciador());
  dialogs.OnModal("F_eDocContingenciaEPEC", [&](TForm &) {
    EXPECT_EQ(Coluna(f.Q_Nota, "ID_NOTA_FISCAL"), QStringList({"26001", "26002"}));
    EXPECT_EQ(Coluna(f.Q_Nota, "MODELO"), QStringList({"55", "55"}));
    EXPECT_EQ(f.lblEnviados->Caption(), "Documentos Enviados: 0 / 2");
    EXPECT_EQ(f.lblAutorizados->Caption(), "Autorizados: 0");
    EXPECT_EQ(f.lblErros->Caption(), "Com Erro: 2");
    f.B_DesmarcarTodos->Click();
    EXPECT_EQ(Marcas(f), QStringList({"0", "0"}));
    f.Q_Nota->First();
    f.Q_Nota->Edit();
    f.Q_Nota->FieldByName("SEL")->SetAsInteger(1);
    f.Q_Nota->Post();
    f.B_InverterSelecao->Click();
    EXPECT_EQ(Marcas(f), QStringList({"0", "1"}));
    f.B_InverterSelecao->Click();
    EXPECT_EQ(Marcas(f), QStringList({"1", "0"}));
    f.B_SelecionarTodos->Click();
    EXPECT_EQ(Marcas(f), QStringList({"1", "1"}));
    Grab(&f, "edoc-monitor-epec");
    Clica(f.B_Sair);
  });
  f.ShowModal();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

// The selected note is regenerated and sent; once authorised it stays listed, unticked,
// under "Autorizados:", and the manager's log is copied below the monitor's.
TEST_F(MonitorEPEC, SentNoteStaysListedAuthorised) {
  db.Exec("INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (26901, 1)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET origem = 'ES', sequencial_nota = 1 WHERE id_nota_fiscal = 26002");
  TF_eDocContingenciaEPEC f(Application, Gerenciador());
  enviadas = 1;
  dialogs.OnModal("F_eDocContingenciaEPEC", [&](TForm &) {
    f.Q_Nota->First();
    f.Q_Nota->Edit();
    f.Q_Nota->FieldByName("SEL")->SetAsInteger(0);
    f.Q_Nota->Post();
    f.B_Resolver->Click();
    EXPECT_EQ(passos, 2);  // the manager walked the list from its first row
    // it passed the unticked first row and the jump back to it: one note sent
    EXPECT_EQ(f.lblEnviados->Caption(), "Documentos Enviados: 1 / 2");
    EXPECT_EQ(Coluna(f.Q_Nota, "ID_NOTA_FISCAL"), QStringList({"26001", "26002"}));
    EXPECT_EQ(Coluna(f.Q_Nota, "SEL"), QStringList({"1", "0"}));
    EXPECT_EQ(Coluna(f.Q_Nota, "SITUACAO"), QStringList({"P", "A"}));
    EXPECT_EQ(f.lblAutorizados->Caption(), "Autorizados: 1");
    EXPECT_EQ(f.lblErros->Caption(), "Com Erro: 1");
    EXPECT_EQ(f.RichProgresso->Text().simplified(), "Aguarde o processamento em vermelho NFe autorizadas Processo Concluído");
    EXPECT_TRUE(f.B_Transmitir->Enabled());
    EXPECT_FALSE(f.vEnviandoSefaz);
    Clica(f.B_Sair);
  });
  f.ShowModal();
  EXPECT_EQ(db.Scalar("SELECT vezes FROM kovra_nfe.item_nfe_gerado WHERE sequencial_item = 26901 AND origem = 'ES'"), "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

// A regeneration that the database refuses ends the send with its message; nothing is sent
// and the buttons come back.
TEST_F(MonitorEPEC, RegenerationErrorEndsTheSend) {
  db.Exec("INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (26902, 1)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET origem = 'ES', sequencial_nota = 1 WHERE id_nota_fiscal = 26001");
  db.Exec("REVOKE EXECUTE ON FUNCTION kovra_nfe.\"pkg_item_nota.gerar_item_nfe\"(numeric, varchar, numeric) FROM PUBLIC, kovra_user");
  TF_eDocContingenciaEPEC f(Application, Gerenciador());
  dialogs.OnModal("F_eDocContingenciaEPEC", [&](TForm &) {
    f.B_Resolver->Click();
    EXPECT_TRUE(f.B_Resolver->Enabled());
    EXPECT_FALSE(f.vEnviandoSefaz);
    Clica(f.B_Sair);
  });
  f.ShowModal();
  EXPECT_EQ(passos, 0);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal IN (26001, 26002) AND situacao = 'P'"), "2");
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("gerar_item_nfe")) << falhas[0].toStdString();
}

}  // namespace
