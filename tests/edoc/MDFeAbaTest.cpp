// The MDF-e tab of the document manager and the events of an authorised manifest (closing,
// driver, cancellation, e-mail) against the server's stand-in, on the demo manifest 30300.
#include "C_PesquisaGlobal5.h"
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDocObservacao.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

namespace {

class MDFeAba : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec("UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 30300");
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = %1, edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'demo', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(fake.Port()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    // A note of company 1 gives the screen its company.
    tela->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(29101);
    tela->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(1058);
    tela->Q_NFe->Open();
    tela->carregarModosMDFe();
    tela->configurarParametrosEdoc();
    chave = Mdfe(30300, "chave_acesso");
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  QString Mdfe(int id, const QString &colunas) const {
    return Committed(QString("select %1 from kovra_fis.mdfe where id_mdfe = %2").arg(colunas).arg(id));
  }
  // The manifest authorised: at the server and in the database.
  void Autoriza(int id, const QString &chaveMdfe) {
    db.Exec(QString("UPDATE kovra_fis.mdfe SET situacao = 'A', numero_protocolo = '135260000030300',"
                    " data_autorizacao = now() WHERE id_mdfe = %1").arg(id));
    FakeEdocDocumento d;
    d.chave = chaveMdfe;
    d.situacao = "AUTORIZADA";
    d.cstat = "100";
    d.protocolo = "135260000030300";
    d.numero = QString::number(id);
    fake.AddDocument("mdfe", d);
  }
  void Selecao(std::initializer_list<int> ids) {
    LimpaClausulaIn(1);
    for (int id : ids) InsereClausulaIn(1, id);
    tela->Q_MDFeSelecionado->Close();
    tela->Q_MDFeSelecionado->Open();
  }
  QList<QUrlQuery> Pedidos(const QString &op) {
    QList<QUrlQuery> r;
    for (const FakeRequest &p : fake.Server().Requests())
      if (p.Path.endsWith("/mdfe/" + op)) r << QUrlQuery(QString::fromUtf8(p.Body));
    return r;
  }
  int LinhaCor(const QString &texto) const {
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (tela->RichProgresso->Lines()->Strings(i).contains(texto)) return int(tela->RichProgresso->LineColor(i));
    return -1;
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  QString chave;
};

}  // namespace

// Closing: the event carries sequence 1 and the emitter's state and town; the consult that
// says ENCERRADA writes E. A closed manifest is then refused per manifest, by the closing
// and by the cancellation, without a request.
TEST_F(MDFeAba, ClosingWritesEAndAClosedManifestIsRefusedPerManifest) {
  Autoriza(30300, chave);
  tela->encerrarMDFe(30300);
  EXPECT_EQ(Mdfe(30300, "situacao"), "E");
  EXPECT_FALSE(Mdfe(30300, "numero_protocolo_encerramento").isEmpty());
  const auto encerra = Pedidos("encerra");
  ASSERT_EQ(encerra.size(), 1);
  EXPECT_EQ(encerra[0].queryItemValue("SequenciaEvento"), "1");
  EXPECT_EQ(encerra[0].queryItemValue("ChaveNota"), chave);
  EXPECT_EQ(encerra[0].queryItemValue("DataEncerramento"), CurrentDate().toString("yyyy-MM-dd"));
  EXPECT_FALSE(encerra[0].queryItemValue("CodMunicipioEncerramento").isEmpty());

  dialogs.Answer(mrOk, "Somente é permitido encerrar uma MDFe na situação \"Autorizada\"");
  tela->encerrarMDFe(30300);
  dialogs.Answer(mrOk, "Somente é permitido cancelar uma MDFe na situação \"Autorizada\"");
  tela->cancelarMDFe(30300);
  EXPECT_EQ(Pedidos("encerra").size(), 1);
  EXPECT_TRUE(Pedidos("cancela").isEmpty());
  EXPECT_EQ(Mdfe(30300, "situacao"), "E");
}

// A consult that does not say ENCERRADA leaves the manifest in A.
TEST_F(MDFeAba, ClosingNotConfirmedByTheConsultStaysA) {
  Autoriza(30300, chave);
  fake.ScriptReply(chave + "|AUTORIZADA|100|Autorizado o uso do MDF-e", "consulta");
  tela->encerrarMDFe(30300);
  EXPECT_EQ(Mdfe(30300, "situacao"), "A");
}

// Cancellation: 135 writes C with protocol, justification and user; any other status
// raises with the server's text and leaves P.
TEST_F(MDFeAba, CancellationAcceptsOnly135) {
  Autoriza(30300, chave);
  tela->DadosCancelamento.justificativa = "Carga devolvida & refeita";
  fake.ScriptReply("151260000999|999|Rejeição: evento fora do prazo", "cancela");
  EXPECT_THROW(tela->cancelarMDFe(30300), Exception);
  EXPECT_EQ(Mdfe(30300, "situacao"), "P");
  EXPECT_EQ(tela->vUltimaMensagemCancelamentoMDFe, "Rejeição: evento fora do prazo");

  db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'A' WHERE id_mdfe = 30300");
  fake.ScriptReply("151260000777|135|Evento registrado e vinculado a MDF-e", "cancela");
  tela->cancelarMDFe(30300);
  EXPECT_EQ(Mdfe(30300, "situacao || ':' || numero_protocolo_cancelamento || ':' || justificativa_cancelamento"),
            "C:151260000777:Carga devolvida & refeita");
  EXPECT_EQ(LinhaCor("Evento registrado e vinculado a MDF-e"), int(clGreen));
  const auto cancela = Pedidos("cancela");
  ASSERT_EQ(cancela.size(), 2);
  EXPECT_EQ(cancela[1].queryItemValue("Justificativa", QUrl::FullyDecoded).replace('+', ' '), "Carga devolvida & refeita");
}

// Driver: a name holding "&" stays one field; the inclusion posts for the authorised
// manifest and stops with the warning at the one in D.
TEST_F(MDFeAba, DriverInclusionStopsAtAManifestInTyping) {
  db.Exec("CREATE TEMP TABLE c AS SELECT * FROM kovra_fis.mdfe WHERE id_mdfe = 30300;"
          "UPDATE c SET id_mdfe = 30401, numero_mdfe = 30401, situacao = 'D'; INSERT INTO kovra_fis.mdfe SELECT * FROM c;"
          "UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 30401;"
          "INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf, ativa, tipo_pessoa)"
          " VALUES (30401, 30401, 'JOSE & FILHOS', '52998224725', 'GO', 1, 'F');"
          "INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao)"
          " VALUES (30401, 'JOSE & FILHOS', 30401, (SELECT codigo_funcao_motorista FROM kovra.config_kovra LIMIT 1))");
  Autoriza(30300, chave);
  const int motoristas = Committed("select count(*) from kovra_fis.mdfe_motorista where id_mdfe = 30300").toInt();
  Selecao({30300, 30401});
  const auto escolhe = [&](std::function<void()> antes) {
    dialogs.OnModal("F_PesquisaGlobal5", [antes](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      ASSERT_TRUE(p.Query->Locate("Código", 30401)) << p.Query->RecordCount();
      if (antes) antes();
      p.B_OK->Click();
    });
  };
  escolhe({});
  dialogs.Answer(mrOk, "inserir um novo condutor para uma MDFe na situação \"Autorizada\"");
  tela->inserirCondutorMDFe();
  const auto inc = Pedidos("inccond");
  ASSERT_EQ(inc.size(), 1);
  EXPECT_EQ(inc[0].queryItemValue("NomeCondutor", QUrl::FullyDecoded).replace('+', ' '), "JOSE & FILHOS");
  EXPECT_EQ(inc[0].queryItemValue("Documento"), "ICO");
  EXPECT_EQ(inc[0].queryItems().size(), 7);
  EXPECT_EQ(Committed("select count(*) from kovra_fis.mdfe_motorista where id_mdfe = 30300").toInt(), motoristas + 1);
  EXPECT_EQ(Committed("select count(*) from kovra_fis.mdfe_motorista where id_mdfe = 30401 and id_entidade = 30401"), "0");

  // The employee gone by the time he is read: his code in red, nothing posted.
  escolhe([this] { db.Exec("DELETE FROM kovra_rh.funcionario WHERE codigo_funcionario = 30401"); });
  tela->RichProgresso->Clear();
  tela->inserirCondutorMDFe();
  EXPECT_EQ(LinhaCor("Condutor 30401não localizado..."), int(clRed));

  EXPECT_EQ(Pedidos("inccond").size(), 1);
}

// Three 'FA' addresses among the manifest's parties give three e-mail requests.
TEST_F(MDFeAba, ThreeAddressesGiveThreeRequests) {
  Autoriza(30300, chave);
  // The emitter is one of the parties.
  db.Exec("UPDATE kovra_ven.entidade SET cpf_cnpj = (SELECT cnpj FROM kovra_fis.empresa WHERE codigo_empresa = 1)"
          " WHERE id_entidade = (SELECT min(id_entidade) FROM kovra_ven.entidade) AND NOT EXISTS (SELECT 1 FROM"
          " kovra_ven.entidade en JOIN kovra_fis.empresa e ON kovra.so_numero(en.cpf_cnpj) = kovra.so_numero(e.cnpj)"
          " WHERE e.codigo_empresa = 1)");
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE tipo_mail = 'FA';"
          "INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
          " SELECT 30400 + n, (SELECT min(en.id_entidade) FROM kovra_ven.entidade en JOIN kovra_fis.empresa e"
          " ON kovra.so_numero(en.cpf_cnpj) = kovra.so_numero(e.cnpj) WHERE e.codigo_empresa = 1), 'FA',"
          " 'fiscal' || n || '@cliente.com.br' FROM generate_series(1, 3) n");
  Selecao({30300});
  tela->gerenciaReenvioEmailsMDFe(tela->Q_MDFeSelecionado);
  const auto emails = Pedidos("email");
  ASSERT_EQ(emails.size(), 3);
  EXPECT_EQ(LinhaCor("! Destinatário :fiscal3@cliente.com.br"), int(clGreen));
}

// The tab opened over key list 16 as the invoicing screen hands it: grabbed to PNG.
TEST_F(MDFeAba, TabOpensOverKeyList16) {
  LimpaClausulaIn(16);
  InsereClausulaIn(16, 30300);
  dialogs.OnModal("F_eDoc", [&](TForm &form) {
    EXPECT_EQ(tela->Q_MDFe->RecordCount(), 1);
    EXPECT_TRUE(tela->abaMDFeAtiva());
    EXPECT_TRUE(tela->btnEncerra->Visible());
    EXPECT_FALSE(tela->btnInserirCondutor->Visible());
    const QString pasta = QDir::temp().filePath("edoc-grabs");
    QDir().mkpath(pasta);
    form.Grab().save(pasta + "/mdfe-aba.png");
    form.SetModalResult(mrCancel);
  });
  tela->gerenciarMDFe();
  LimpaClausulaIn(16);
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  tela->gerenciarMDFe();
}

// The observations of a manifest in typing go to its complementary information, and from
// there into the TX2 text the manager then writes (infCpl), its lines joined.
TEST_F(MDFeAba, ObservationsWriteTheManifestsComplementaryInformation) {
  LimpaClausulaIn(16);
  InsereClausulaIn(16, 30300);
  tela->Q_MDFe->Open();
  for (int i = 0; i < tela->PageControl1->PageCount(); ++i)
    tela->PageControl1->Pages(i)->SetTabVisible(tela->PageControl1->Pages(i) == tela->TabSheetMDFe);
  tela->PageControl1->SetActivePage(tela->TabSheetMDFe);
  dialogs.OnModal("F_eDocObservacao", [](TForm &form) {
    auto &d = static_cast<TF_eDocObservacao &>(form);
    d.DBMemo1->SetText("Carga lacrada &\nconferida");
    d.B_GravaClick(nullptr);
  });
  tela->btnObservacaoMDFeClick(nullptr);
  EXPECT_EQ(Mdfe(30300, "informacao_complementar"), "Carga lacrada &\r\nconferida");
  TF_eDoc::TMDFe mdfe;
  mdfe.id_mdfe = 30300;
  tela->gerarTX2MDFe(mdfe, 7);
  EXPECT_TRUE(mdfe.MDFe.contains("INFCPL_80=Carga lacrada & conferida")) << mdfe.MDFe.join("\n").toStdString();
}

// End to end: the demo load list's manifest sent and authorised through the stand-in, then closed.
TEST_F(MDFeAba, DemoManifestSentThenClosed) {
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 30300);
  tela->Q_MDFeSelecionado->Close();
  tela->Q_MDFeSelecionado->Open();
  tela->enviarMDFe(tela->Q_MDFeSelecionado);
  ASSERT_EQ(Mdfe(30300, "situacao"), "A");
  tela->btnAtualiza->SetEnabled(true);
  tela->encerrarMDFe(30300);
  EXPECT_EQ(Mdfe(30300, "situacao"), "E");
}
