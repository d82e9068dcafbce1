// The NFS-e tab of the component manager against the document-manager stand-in: the RPS
// text, the lot and its reply lines, resolve, discard and e-mail.
#include "FakeManagerEdoc.h"
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDocSetaChaveNFSe.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QUrlQuery>

namespace {

class NativoNFSe : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
  }
  QString Log() const { return edoc->RichProgresso->Lines()->Text(); }
  QStringList Rps(double id) {
    TNFe rps;
    rps.id_nota = int(id);
    edoc->gerarNFSe(rps);
    return rps.NFe;
  }
  // The tab on the demo service note, driven by passo while it shows.
  void NaTela(const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(10);
    InsereClausulaIn(10, 26101);
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarNFSe(10);
  }
  // The manual key dialog of a reply line, closed without a key; remembers its RPS.
  void SemChave() {
    dialogs.OnModal("F_eDocSetaChaveNFSe", [this](TForm &f) {
      auto &chave = static_cast<TF_eDocSetaChaveNFSe &>(f);
      rpsDaChave << chave.edNFSe->Text();
      chave.B_Cancela->Click();
    });
  }
  std::vector<FakeRequest> Pedidos(const QString &caminho) {
    std::vector<FakeRequest> r;
    for (const FakeRequest &p : manager.Server().Requests())
      if (p.Path == caminho) r.push_back(p);
    return r;
  }
  static QString Form(const FakeRequest &p, const QString &campo) {
    return QUrlQuery(QString::fromUtf8(p.Body).replace('+', ' ')).queryItemValue(campo, QUrl::FullyDecoded);
  }

  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "Segredo9"};
  TF_eDoc_Nativo *edoc = nullptr;
  QStringList rpsDaChave;
};

}  // namespace

TEST_F(NativoNFSe, EmptyKeyListOpensNothing) {
  LimpaClausulaIn(10);
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  edoc->gerenciarNFSe(10);
  EXPECT_TRUE(manager.Server().Requests().empty());
}

// The RPS of another municipality: the standard's fields, print data and e-mail lines; without
// receivable titles the print data goes as one blank.
TEST_F(NativoNFSe, RpsTextOfTheDemoNote) {
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  const QStringList rps = Rps(26101);
  EXPECT_EQ(rps.first(), "INCLUIRRPS");
  EXPECT_EQ(rps.last(), "SALVARRPS");
  for (const char *linha : {"NumeroRps=26101", "SerieRps=1", "TipoTributacao=6", "CodigoCidadePrestacao=5218805",
                            "ValorPis=9.75", "ValorCofins=45.00", "ValorIr=22.50", "QuantidadeServicos=3.00", "AliquotaISS=2.00",
                            "InscricaoMunicipalPrestador=555555", "IssRetido=2", "idIntegracao=26101",
                            "EmailDestinatario=nfe@boacompra.example",
                            "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 26101"})
    EXPECT_TRUE(rps.contains(linha)) << linha << "\n" << rps.join('\n').toStdString();
  EXPECT_TRUE(rps.contains("DADOSIMPRESSAO=NumeroFatura=26101|ValorTotalLiquido=1500.00|DataVencimentoFatura=" +
                           QDate::currentDate().addDays(30).toString("dd/MM/yyyy") +
                           "|PrestacaoServ=xxxxx|ValorExtenso=mil e quinhentos reais|EndCobranca=AVENIDA PAULISTA, "
                           "1000 - BELA VISTA - SAO PAULO|Observacao=Servico prestado conforme contrato 12/2026"))
      << rps.join('\n').toStdString();
  EXPECT_EQ(Coluna(26101, "arquivo_tx2"), rps.join("\r\n"));

  db.Exec("DELETE FROM kovra_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 26101");
  // the blank goes in as the query's value; the field writer trims the line
  const QStringList semTitulo = Rps(26101);
  EXPECT_TRUE(semTitulo.contains("DADOSIMPRESSAO=|Observacao=Servico prestado conforme contrato 12/2026"))
      << semTitulo.join('\n').toStdString();
}

// Varzelo: its own header, one invoice group per title when there are several, the services.
TEST_F(NativoNFSe, VarzeloRpsHasInvoicesOnlyWithSeveralTitlesAndServiceItems) {
  db.Exec("UPDATE kovra_fis.empresa SET cidade = 'Varzelo' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  QStringList rps = Rps(26101);
  EXPECT_TRUE(rps.contains("Numerort=26101"));
  EXPECT_TRUE(rps.contains("TributadoNoMunicipio=True"));
  EXPECT_FALSE(rps.contains("INCLUIRFATURA"));  // one title, no invoice group
  EXPECT_EQ(rps.count("INCLUIRSERVICO"), 2);
  EXPECT_TRUE(rps.contains("Descricao=Calibracao de balanca"));
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor,"
          " data_vencimento) VALUES (26102, 1, 26102, 500, trunc(oracle.sysdate()) + 60)");
  db.Exec("INSERT INTO kovra_fin.relacionamento_titulo_receber VALUES (26102, 26101)");
  rps = Rps(26101);
  EXPECT_EQ(rps.count("INCLUIRFATURA"), 2);
  EXPECT_TRUE(rps.contains("ValorFatura=500.00")) << rps.join('\n').toStdString();
}

// The demo note sent from the tab: the lot with its standard and city, the manual key dialog
// for the reply line's RPS, the resolve with the company's city, the note authorised.
TEST_F(NativoNFSe, DemoNoteSentFromTheTabAndEmailed) {
  NaTela([&](TForm &f) {
    EXPECT_TRUE(edoc->abaNFSeAtiva());
    SemChave();
    edoc->enviarFacade();
    EXPECT_EQ(rpsDaChave, QStringList{"26101"});
    EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    EXPECT_TRUE(Log().contains("NFSe 26101 adicionada ao lote.")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("NFS-e: 26101 : Autorizado")) << Log().toStdString();
    const QString grabs = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(grabs);
    f.Grab().save(QDir(grabs).filePath("nfse-apos-envio.png"));

    edoc->Q_NFSe->First();
    dialogs.Answer(mrYes, "Deseja reenviar o email da NFS-e?");
    edoc->reenviarEmailFacade();
    EXPECT_TRUE(Log().contains("E-mail enviado para nfe@boacompra.example! Nota: 26101")) << Log().toStdString();
  });
  const auto envia = Pedidos("/ManagerAPIWeb/nfse/envia");
  ASSERT_EQ(envia.size(), 1u);
  const QStringList lote = Form(envia[0], "arquivo").split("\r\n");
  EXPECT_EQ(lote.mid(0, 4), QStringList({"formato=tx2", "padrao=TecnoNFSe", "nomecidade=RIO VERDE", "INCLUIRRPS"}));
  const auto resolve = Pedidos("/ManagerAPIWeb/nfse/resolve");
  ASSERT_EQ(resolve.size(), 1u);
  EXPECT_EQ(Form(resolve[0], "NomeCidade"), "RIO VERDE");
  for (const FakeRequest &p : manager.Server().Requests())
    EXPECT_EQ(p.Header("Cookie"), "ManagerAPIWeb=cnpj=11222333000181&grupo=FRIGOVALE&usuario=demo&senha=Segredo9;")
        << p.Path.toStdString();
  EXPECT_FALSE(Log().contains("Segredo9")) << Log().toStdString();
}

// An RPS the manager already holds is answered by its consult by CNPJ, RPS and series; a
// resolve that finds nothing by the integration id tries the RPS, and a note the manager
// does not know goes back to typing.
TEST_F(NativoNFSe, ExistingRpsAndTwoStepResolve) {
  NaTela([&](TForm &) {
    SemChave();
    edoc->enviarFacade();
    ASSERT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    // Sent again: the server knows RPS 26101 series 1 and says so; the note stays authorised.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 26101");
    edoc->Q_NFSe->Close();
    edoc->Q_NFSe->Open();
    edoc->enviarFacade();
    EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    EXPECT_EQ(rpsDaChave.size(), 1);  // no dialog for a line without handle
    const auto consultas = Pedidos("/ManagerAPIWeb/nfse/consulta");
    ASSERT_FALSE(consultas.empty());
    EXPECT_EQ(consultas.back().Query,
              "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,"
              "nprotcanc&Visao=TspdNFSe&Filtro=cnpj=11222333000181+and+nrps=26101+and+serie=1");

    // A resolve: the integration id is unknown (NENHUM), the RPS is found on the second attempt.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', id_nota_fiscal = id_nota_fiscal WHERE id_nota_fiscal = 26101");
    edoc->Q_NFSe->Close();
    edoc->Q_NFSe->Open();
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 26101);
    edoc->Q_NFeSelecionada->Close();
    edoc->Q_NFeSelecionada->Open();
    edoc->resolverNFSe(edoc->Q_NFeSelecionada);
    EXPECT_TRUE(Log().contains("Consultando primeira tentativa...")) << Log().toStdString();
    EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
  });
}

// Discarding finds the handle by CNPJ and integration id and names the company's city; a
// note the manager does not hold is reported with its own text.
TEST_F(NativoNFSe, DiscardSendsTheCompanysCity) {
  NaTela([&](TForm &) {
    SemChave();
    edoc->enviarFacade();
    edoc->descartarNFSe(26101);
    const auto descarta = Pedidos("/ManagerAPIWeb/nfse/descarta");
    ASSERT_EQ(descarta.size(), 1u);
    EXPECT_EQ(Form(descarta[0], "NomeCidade"), "RIO VERDE");
    EXPECT_EQ(Form(descarta[0], "handle"), "1");
    EXPECT_EQ(manager.Documents("nfse").front().situacao, "DESCARTADA");
    try {
      edoc->descartarNFSe(99999);
      ADD_FAILURE() << "no error";
    } catch (const Exception &E) {
      EXPECT_EQ(E.Message(),
                "Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager e-Doc! CNPJ 11222333000181"
                "Código Integração: 99999");
    }
  });
}

// The e-mail re-send refuses a selection holding a note that is neither authorised nor
// cancelled, and an empty one; the tab's marks act on the NFS-e list.
TEST_F(NativoNFSe, EmailResendRefusesNotesInTypingAndEmptySelections) {
  NaTela([&](TForm &) {
    dialogs.Answer(mrOk, "Para a(s) NFSe(s) 26101 selecionada(s) não é permitido envio de email!");
    EXPECT_THROW(edoc->reenviarEmailFacade(), EAbort);
    edoc->b_DesmarcarTodos->Click();
    EXPECT_EQ(edoc->Q_NFSe->FieldByName("SEL")->AsInteger(), 0);
    dialogs.Answer(mrOk, "Atenção! Selecione uma NFS-e para prosseguir! ");
    EXPECT_THROW(edoc->reenviarEmailFacade(), EAbort);
    edoc->b_InverterSelecao->Click();
    EXPECT_EQ(edoc->Q_NFSe->FieldByName("SEL")->AsInteger(), 1);
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

// A missing server setting is told before any request.
TEST_F(NativoNFSe, MissingServerSettingSendsNothing) {
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_grupo = ' ' WHERE codigo_empresa = 1");
  LimpaClausulaIn(10);
  InsereClausulaIn(10, 26101);
  try {
    edoc->gerenciarNFSe(10);
    ADD_FAILURE() << "no error";
  } catch (const Exception &E) {
    EXPECT_EQ(E.Message(), "Atenção! Grupo não configurado!");
  }
  EXPECT_TRUE(manager.Server().Requests().empty());
}
