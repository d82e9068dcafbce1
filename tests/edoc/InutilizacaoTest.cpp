// Voiding number ranges from the managers: through the fiscal component at the tax
// authority's stand-in and through the document-manager server's stand-in.
#include "FakeManagerEdoc.h"
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_Inutilizacao_CTe.h"
#include "U_Inutilizacao_eDoc.h"
#include "U_eDoc_Nativo.h"

#include <QDir>

#include <functional>

namespace {

class Inutilizacao : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(manager.Port()));
  }
  int Gravadas(const QString &filtro = "true") {
    return db.Scalar("SELECT count(*) FROM kovra_mat.inutilizacao_nfe WHERE " + filtro).toInt();
  }
  // Types a range into the open dialog as a user would: the first keystroke begins the record.
  static void Digita(TF_Inutilizacao_eDoc &f, const QString &inicial, const QString &final, const QString &motivo,
                     const QString &serie = "1") {
    TDataSet *q = f.Q_inutilizacaoEdoc;
    q->Edit();
    for (auto [campo, valor] : {std::pair{"SERIE", serie}, {"NUMERO_INICIAL", inicial}, {"NUMERO_FINAL", final},
                                {"MOTIVO", motivo}})
      valor.isEmpty() ? q->FieldByName(campo)->Clear() : q->FieldByName(campo)->SetAsString(valor);
  }
  static void Grab(TForm &f, const QString &nome) {
    const QString pasta = QDir::temp().filePath("edoc-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(nome + ".png")));
  }
  // The dialog as a manager opens it, driven by passo while it shows.
  void NaTela(bool abaNFSe, const std::function<void(TF_Inutilizacao_eDoc &)> &passo, const TInutilizaNFe &inutiliza = {}) {
    dialogs.OnModal("F_Inutilizacao_eDoc", [&](TForm &f) {
      passo(dynamic_cast<TF_Inutilizacao_eDoc &>(f));
      f.SetModalResult(mrCancel);
    });
    InutilizaNumeracaoDaAba(false, false, abaNFSe, inutiliza);
  }

  FakeManagerEdoc manager;
};

}  // namespace

// Component back end: the checks in their order, a justification of 14 characters refused
// and one of 15 accepted (102, stored with protocol and reply XML, listed); the same range
// again gets another code and stores nothing; the authority down stores nothing either.
TEST_F(Inutilizacao, ComponentPathStoresOnlyCode102) {
  auto *nativo = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(nativo, nullptr);
  const int antes = Gravadas();  // the demo's recorded voiding
  NaTela(false, [&](TF_Inutilizacao_eDoc &f) {
    EXPECT_EQ(f.B_Grava->Caption(), "&Inutilizar");
    EXPECT_EQ(f.Q_ListaInutilizacao->RecordCount(), antes);
    EXPECT_FALSE(f.B_Novo->Visible());
    const struct {
      QString inicial, final, motivo, serie, mensagem;
    } recusas[] = {
        {"", "5", "Numeracao pulada na emissao", "1", "O Campo faixa inicial deve ser preenchido!"},
        {"5", "", "Numeracao pulada na emissao", "1", "O Campo faixa final deve ser preenchido!"},
        {"5", "6", "Numeracao pulada na emissao", "", "O Campo Série deve ser preenchido!"},
        {"6", "5", "Numeracao pulada na emissao", "1", "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {"24500", "24500", "Numeracao pula", "1", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
    };
    for (const auto &r : recusas) {
      Digita(f, r.inicial, r.final, r.motivo, r.serie);
      dialogs.Answer(mrYes, "Deseja realmente Inutilizar essa faixa de numeração?").Answer(mrOk, r.mensagem);
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort) << r.mensagem.toStdString();
    }
    EXPECT_EQ(Gravadas(), antes);
    Digita(f, "24500", "24500", "Numeracao pulad");  // exactly 15 characters, one number
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "102 - ");
    f.B_GravaClick(f.B_Grava);
    EXPECT_EQ(Gravadas("numero_protocolo IS NOT NULL AND xml LIKE '%<cStat>102</cStat>%' AND codigo_empresa = 1"
                       " AND indicador_operacao = 1 AND usuario_criacao IS NOT NULL AND data_criacao IS NOT NULL"),
              1);
    EXPECT_EQ(f.Q_ListaInutilizacao->RecordCount(), antes + 1);
    EXPECT_TRUE(f.Q_inutilizacaoEdoc->IsEmpty());
    Grab(f, "inutilizacao-nfe");

    Digita(f, "24500", "24500", "Numeracao pulada de novo");
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "256 - ");
    f.B_GravaClick(f.B_Grava);
    EXPECT_EQ(Gravadas(), antes + 1);
    // the refusal is a warning; the accepted range was told as information
    EXPECT_EQ(dialogs.Calls().back().Request.Type, mtWarning);
    EXPECT_EQ(dialogs.Calls()[dialogs.Calls().size() - 3].Request.Type, mtInformation);

    authority.Down();
    Digita(f, "24600", "24601", "Numeracao pulada de novo");
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "Problemas ao inutilizar faixa de numeração!\n");
    f.B_GravaClick(f.B_Grava);
    authority.Up();
    EXPECT_EQ(Gravadas(), antes + 1);
    f.Q_inutilizacaoEdoc->Cancel();
  }, [nativo](const QString &ano, const QString &cnpj, const QString &modelo, const QString &serie,
               const QString &inicial, const QString &final, const QString &justificativa) {
    return nativo->InutilizarNFe(ano, cnpj, modelo, serie, inicial, final, justificativa);
  });
}

// A range the authority refused is not offered for saving on leaving: "Sair" closes without a
// question and stores nothing.
TEST_F(Inutilizacao, LeavingAfterARefusalAsksNothingAndStoresNothing) {
  auto *nativo = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(nativo, nullptr);
  const int antes = Gravadas();
  NaTela(false, [&](TF_Inutilizacao_eDoc &f) {
    Digita(f, "24500", "24500", "Numeracao pulada na emissao");
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "102 - ");
    f.B_GravaClick(f.B_Grava);
    Digita(f, "24500", "24500", "Numeracao pulada de novo");
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "256 - ");
    f.B_GravaClick(f.B_Grava);
    const size_t caixas = dialogs.Calls().size();
    ASSERT_TRUE(f.B_Sair->Enabled());
    f.B_Sair->Click();
    EXPECT_EQ(dialogs.Calls().size(), caixas) << dialogs.Calls().back().Request.Text.toStdString();
  }, [nativo](const QString &ano, const QString &cnpj, const QString &modelo, const QString &serie,
               const QString &inicial, const QString &final, const QString &justificativa) {
    return nativo->InutilizarNFe(ano, cnpj, modelo, serie, inicial, final, justificativa);
  });
  EXPECT_EQ(Gravadas(), antes + 1);
  EXPECT_EQ(Gravadas("numero_protocolo IS NULL"), 0);
}

// Document-manager back end (company 2): the goods-note request reaches the server, its
// protocol and message are stored and shown; service-note mode lists only the NFS-e series.
TEST_F(Inutilizacao, ManagerPathAndServiceNoteList) {
  PQclear(PQexec(host, "SELECT kovra.\"pkg_kovra.set_empresa\"(2)"));
  db.Exec("UPDATE kovra_ven.parametros SET serie_nfse = '7' WHERE codigo_empresa = 2");
  db.Exec("INSERT INTO kovra_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,"
          " codigo_empresa, numero_protocolo, indicador_operacao, data_criacao)"
          " VALUES (-1, 7, 1, 2, 'NFS-e pulada', 2, '1', 1, now()), (-2, 3, 1, 2, 'sem protocolo', 2, NULL, 1, now())");
  NaTela(false, [&](TF_Inutilizacao_eDoc &f) {
    EXPECT_EQ(f.Q_ListaInutilizacao->RecordCount(), 1);
    Digita(f, "20", "22", "numeracao pulada por erro");
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "Inutilização de número homologado");
    f.B_GravaClick(f.B_Grava);
    EXPECT_EQ(f.Q_ListaInutilizacao->RecordCount(), 2);
    EXPECT_TRUE(f.Protocolo().startsWith("1512600007")) << f.Protocolo().toStdString();
  });
  EXPECT_EQ(manager.Voidings("nfe"), QStringList{"1:20-22"});
  EXPECT_EQ(Gravadas("codigo_empresa = 2 AND numero_protocolo LIKE '1512600007%' AND xml IS NULL"), 1);
  NaTela(true, [&](TF_Inutilizacao_eDoc &f) {
    EXPECT_EQ(f.Q_ListaInutilizacao->RecordCount(), 1);
    EXPECT_EQ(f.Q_ListaInutilizacao->FieldByName("MENSAGEIRO")->AsString(), "M");
  });
}

// CT-e (company 2 on the document manager): the company's own carrier is the default emitter;
// the voiding reaches the server with its "arquivo", is stored and listed, and the fresh record
// has no emitter until the field is left again. A company not on the document manager is told
// that the authority no longer voids CT-e numbers.
TEST_F(Inutilizacao, CteForTheCompanysCarrierAndRefusedOffTheManager) {
  PQclear(PQexec(host, "SELECT kovra.\"pkg_kovra.set_empresa\"(2)"));
  db.Exec("INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf)"
          " VALUES (27001, 27001, 'FRIGOVALE MT TRANSPORTES', '11.222.333/0002-62', 'MT')");
  db.Exec("INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade,"
          " gerar_conhecimento_transporte) VALUES (27001, 'FRIGOVALE MT TRANSPORTES', '11.222.333/0002-62', 27001, 1)");
  dialogs.OnModal("F_Inutilizacao_CTe", [&](TForm &form) {
    auto &f = dynamic_cast<TF_Inutilizacao_CTe &>(form);
    TDataSet *q = f.Q_inutilizacaoCTe;
    EXPECT_EQ(f.edtEmitente->Text(), "27001");
    EXPECT_EQ(f.lblNomeEmitente->Caption(), "FRIGOVALE MT TRANSPORTES");
    EXPECT_EQ(f.emitenteDefault(), 27001);
    EXPECT_TRUE(f.cbEmpresa->Text().startsWith("(02) ")) << f.cbEmpresa->Text().toStdString();
    for (auto [campo, valor] : {std::pair{"SERIE", "1"}, {"NUMERO_INICIAL", "5"}, {"NUMERO_FINAL", "5"},
                                {"MOTIVO", "numeracao pulada por erro"}})
      q->FieldByName(campo)->SetAsString(valor);
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "Inutilização de número homologado");
    f.B_GravaClick(f.B_Grava);
    EXPECT_EQ(f.Q_ListaInutilizacaoCTe->RecordCount(), 1);
    EXPECT_TRUE(q->FieldByName("ID_ENTIDADE_EMIT")->IsNull());
    EXPECT_TRUE(q->FieldByName("SERIE")->IsNull());
    Grab(f, "inutilizacao-cte");
    for (auto [campo, valor] : {std::pair{"SERIE", "1"}, {"NUMERO_INICIAL", "6"}, {"NUMERO_FINAL", "6"},
                                {"MOTIVO", "numeracao pulada por erro"}})
      q->FieldByName(campo)->SetAsString(valor);
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "O Emitente deve ser preenchido!");
    EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);

    // Company 1 works with the fiscal components.
    f.cbEmpresa->SetItemIndex(0);  // "(01) …", first by the list's order
    f.cbEmpresaChange(f.cbEmpresa);
    EXPECT_EQ(f.empresaSelecionada(), 1);
    EXPECT_EQ(f.emitenteDefault(), 0);
    f.edtEmitenteExit(f.edtEmitente);
    EXPECT_EQ(q->FieldByName("ID_ENTIDADE_EMIT")->AsFloat(), 27001);
    dialogs.Answer(mrYes, "Deseja realmente Inutilizar").Answer(mrOk, "Norma Técnica 2023.001");
    EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
    q->Cancel();
    f.SetModalResult(mrCancel);
  });
  InutilizaNumeracaoDaAba(false, true, false);
  EXPECT_EQ(manager.Voidings("cte"), QStringList{"1:5-5"});
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.cte_inutilizacao WHERE codigo_empresa = 2 AND id_entidade_emit = 27001"
                      " AND numero_protocolo LIKE '1512600007%' AND usuario_criacao IS NOT NULL"),
            "1");
}

// The server's replies: which are refused and with what text, and where the protocol and the
// message are cut.
TEST(InutilizacaoRetorno, RefusalsAndProtocolSplit) {
  const struct {
    QString retorno;
    bool aceito;
    QString erro;
  } casos[] = {
      {"151|102|Inutilizacao homologada", true, ""},
      {"EXCEPTION|Classe,Falhou,ao inutilizar", false, "ao inutilizar"},
      {"151|102|rejeição, faixa, já inutilizada", false, " já inutilizada"},
      {"151|102|REJEICAO: a,b,c", false, "c"},
      {"151|103|em processamento", false, "151|103|em processamento"},
  };
  for (const auto &c : casos) {
    if (c.aceito) {
      EXPECT_NO_THROW(ValidaRetornoInutilizacaoManager(c.retorno));
      continue;
    }
    try {
      ValidaRetornoInutilizacaoManager(c.retorno);
      ADD_FAILURE() << c.retorno.toStdString();
    } catch (const Exception &E) {
      EXPECT_EQ(QString::fromUtf8(E.what()), c.erro);
    }
  }
  QString mensagem;
  EXPECT_EQ(ProtocoloRetornoInutilizacao(" 151;102|Homologado, numero inutilizado ", true, mensagem), "151");
  EXPECT_EQ(mensagem, " numero inutilizado");
  EXPECT_EQ(ProtocoloRetornoInutilizacao("151|102|Homologado", true, mensagem), "151");
  EXPECT_EQ(mensagem, "102 Homologado");
  EXPECT_EQ(ProtocoloRetornoInutilizacao("151|102|Homologado agora", false, mensagem), "151");
  EXPECT_EQ(mensagem, "Homologado agora");
}
