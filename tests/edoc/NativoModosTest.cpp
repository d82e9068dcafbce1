// The emission modes and status of the document-manager server and the terminals'
// emission type, as a point-of-sale caller uses them.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"

#include <QTemporaryDir>

namespace {

// Runs the document-manager component against an in-process fake server and the test database,
// then checks the requests sent, the status texts parsed and the terminal rows written. Set-up
// stores the fake's address and login in company 1's parameters before the component is created.
// The tests share that fake and component, so they compare either the last recorded request or the
// request count before and after a call. Answers to message boxes are queued ahead of the call
// that opens them.
class NativoModos : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    // The port is known only once the fake exists; group, user and password repeat the values the
    // manager member is built with, so change both places together.
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    // The cast gives null if the factory returns another class; stopping here keeps the next line
    // from dereferencing it.
    ASSERT_NE(edoc, nullptr);
    edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oePDV);
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise outlive the temporary
    // directory it points to.
    qunsetenv("KOVRA_PROGRAM_DIR");
    ModuleFixture::TearDown();
  }
  // Gives an empty text before the first request; otherwise the "?" is added even when the query
  // is empty.
  QString UltimaConsulta() {
    const auto pedidos = manager.Server().Requests();
    return pedidos.empty() ? QString() : pedidos.back().Path + "?" + pedidos.back().Query;
  }
  QTemporaryDir programa;
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "Segredo9"};
  TF_eDoc_Nativo *edoc = nullptr;
};

}  // namespace

TEST_F(NativoModos, ModeWordsSentToTheServer) {
  struct Caso {
    const char *codigo, *enviado;
  };
  // Code "2" maps to an empty word yet must still send a request: without one, the last query
  // would still end in modo=10 from code "9".
  for (const Caso &c : {Caso{"1", "1"}, Caso{"5", "FSDA"}, Caso{"9", "10"}, Caso{"2", ""}}) {
    edoc->SetarModoManagerNFCe(c.codigo);
    EXPECT_EQ(UltimaConsulta(), QString("/ManagerAPIWeb/nfce/modo?modo=") + c.enviado) << c.codigo;
  }
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
  edoc->AlterarModoNFeParametros("FS-DA");
  // The comparison is case-sensitive: this path spells the parameter "Modo", the NFC-e one "modo".
  EXPECT_EQ(UltimaConsulta(), "/ManagerAPIWeb/nfe/modo?Modo=FSDA");
  EXPECT_EQ(manager.Mode("nfe"), "FSDA");
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
  edoc->AlterarModoNFeParametros("Normal");
  // Counted because a repeated request would leave the last query looking the same.
  const size_t antes = manager.Server().Requests().size();
  edoc->AlterarModoNFeParametros("");
  EXPECT_EQ(manager.Server().Requests().size(), antes);
  EXPECT_TRUE(edoc->verificarManagerAtivoNFCe());
  manager.ScriptFault(FakeManagerEdoc::Excecao, "EspdManNFCeStandByException");
  EXPECT_FALSE(edoc->verificarManagerAtivoNFCe());
  // A failed change is told in a box and goes no further.
  manager.ScriptFault(FakeManagerEdoc::ErroHTTP);
  dialogs.Answer(mrOk, "Problemas ao alterar Modo!\r");
  edoc->SetarModoManagerNFCe("1");
}

TEST_F(NativoModos, StatusTextMarkers) {
  struct Caso {
    const char *texto;
    int modo;
    const char *ambiente, *scan, *sefaz;
  };
  // The cases vary the separators (line breaks, semicolon, spaces) and the filler before each
  // situation text. EPEC and SVCAN both give 4, FS gives 1. In the last case the values are
  // shorter than the filler, so both texts come out empty.
  const Caso casos[] = {
      {"AMBIENTE=2-Homologação\r\nMODOATUAL=EPEC\r\nSCAN=0000000000000Em operação\r\nNORMAL=1111111111111Paralisado"
       "\r\n[Estatística]\r\nDocumentos=3",
       4, "2-Homologação", "Em operação", "Paralisado"},
      {"AMBIENTE=1|Produção;MODOATUAL=SVCAN SCAN=xxxxxxxxxxxxxA NORMAL=xxxxxxxxxxxxxB[Estatística]", 4, "1 Produção", "A", "B"},
      {"AMBIENTE=1 MODOATUAL=FS SCAN=x NORMAL=y", 1, "1", "", ""},
  };
  for (const Caso &c : casos) {
    TF_eDoc_Nativo::TStatusNFCe status;
    // No case expects 9, so a mode left untouched fails.
    status.Modo = 9;
    ValidarStatusNFeParametros(c.texto, status);
    EXPECT_EQ(status.Modo, c.modo) << c.texto;
    EXPECT_EQ(status.Ambiente, c.ambiente) << c.texto;
    EXPECT_EQ(status.SitScan, c.scan) << c.texto;
    EXPECT_EQ(status.SitSefaz, c.sefaz) << c.texto;
  }
  // Without "MODOATUAL" the mode stays as it was.
  TF_eDoc_Nativo::TStatusNFCe status;
  status.Modo = 3;
  ValidarStatusNFeParametros("AMBIENTE=2 SCAN=0000000000000A NORMAL=0000000000000B", status);
  EXPECT_EQ(status.Modo, 3);
}

// Terminal 26201 changes the emission type: the company's active terminals take it, and
// each online one gets its log row, the others' text naming the terminal that changed it.
TEST_F(NativoModos, TerminalsTakeTheEmissionTypeAndTheirLogTexts) {
  // 26204 is inactive and 26205 belongs to company 2, so each is left out for a single reason.
  db.Exec("INSERT INTO kovra_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES"
          " (26203, 1, 1, 'ONLINE'), (26204, 1, 0, 'ONLINE'), (26205, 2, 1, 'ONLINE')");
  const QDateTime quando(QDate(2026, 12, 18), QTime(10, 11, 12));
  edoc->AtualizarTipoEmissaoPDVs("9", TF_eDoc_Nativo::tcDBE, quando, "Sem internet", 1);
  // Without coalesce a null column would make the whole concatenation null, and string_agg would
  // silently drop that terminal.
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_pdv || ':' || coalesce(tipo_emissao, '-') || ':' ||"
                      " coalesce(to_char(contingencia_data, 'DD/MM/YYYY HH24:MI:SS'), '-') || ':' ||"
                      " coalesce(contingencia_motivo, '-'), ' ' ORDER BY sequencial_pdv) FROM kovra_pdv.pdv"
                      " WHERE sequencial_pdv BETWEEN 26201 AND 26299"),
            "26201:9:18/12/2026 10:11:12:Sem internet 26202:9:18/12/2026 10:11:12:Sem internet 26203:9:18/12/2026 "
            "10:11:12:Sem internet 26204:-:-:- 26205:-:-:-");
  edoc->InserirLogTipoEmissao("Sem internet", "CAIXA1", TF_eDoc_Nativo::tcDBE, 9, 1, 77, 9, 26201);
  // 26202 took the type above but has no row here: the update and the log select different
  // terminals.
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_pdv || ':' || motivo || ':' || tipo_emissao || ':' || usuario,"
                      " ' | ' ORDER BY sequencial_pdv) FROM kovra_pdv.pdv_log_tipo_emissao"
                      " WHERE sequencial_pdv BETWEEN 26201 AND 26299"),
            "26201:Sem internet:9:CAIXA1 | 26203:Tipo Emissão Alterado pelo PDV:  26201 Motivo: Sem internet:9:CAIXA1");
  // A zero date clears the contingency date of every active terminal.
  edoc->AtualizarTipoEmissaoPDVs("1", TF_eDoc_Nativo::tcBDE, QDateTime(), "", 1);
  // The three are 26201 to 26203; they held a date from the first update, so the null was written
  // by the second.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_pdv.pdv WHERE codigo_empresa = 1 AND ativo = 1 AND sequencial_pdv < 26300"
                      " AND contingencia_data IS NULL AND tipo_emissao = '1'"), "3");
  EXPECT_TRUE(edoc->fDataServidor().isValid());
}

TEST_F(NativoModos, AutomaticNumberingAndTheCteMode) {
  QString numero = "x";
  edoc->retornaNumeroAutomatico("NFCE", numero);
  EXPECT_EQ(numero, "0");
  EXPECT_EQ(UltimaConsulta(), "/ManagerAPIWeb/nfce/modo?GetConfig=1");
  const size_t antes = manager.Server().Requests().size();
  // The "0" from the previous call must be cleared, not left in place.
  edoc->retornaNumeroAutomatico("NFSE", numero);
  EXPECT_TRUE(numero.isEmpty());
  EXPECT_EQ(manager.Server().Requests().size(), antes);

  QString modo;
  edoc->retornaModoCTe(modo);
  EXPECT_EQ(modo, "NORMAL");
  // Changes the fake directly, so the second call must fetch the mode again instead of repeating
  // NORMAL.
  manager.SetMode("cte", "FSDA");
  edoc->retornaModoCTe(modo);
  EXPECT_EQ(modo, "CONTINGENCIA");
  EXPECT_EQ(edoc->lblAmbiente->Caption(), "Homologação");
  EXPECT_EQ(edoc->comboModo->ItemIndex(), 1);
}
