// The document manager's CT-e: golden texts of the three layouts, and the emission cycle
// against the stand-in of the server (send in both flows, status, resolve, cancellation).
#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_eDoc.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class CTeCiclo : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1, versao_cte_modal = '4.00', envia_hash_resp_tecnico = 0"
                    " WHERE codigo_empresa = 1")
                .arg(fake.Port()));
    fake.SetStatusText("cte", "    Serviço em Operação");
    // Test CT-e 30101 (4.00), 30102 (3.00), 30103 (2.00), 30104 (4.00 complement) from the demo's 25002 and 25003.
    Copia(30101, 25003, "4.00");
    Copia(30102, 25003, "3.00");
    Copia(30103, 25002, "2.00");
    Copia(30104, 25003, "4.00");
    db.Exec("UPDATE kovra_fis.cte SET tipo_cte = 1, chave_acesso_complemento = chave_acesso WHERE id_cte = 30104;"
            "UPDATE kovra_fis.cte SET chave_acesso_complemento = (SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 30101)"
            " WHERE id_cte = 30104;"
            "INSERT INTO kovra_fis.cte_complemento VALUES (30104, 30104, (SELECT chave_acesso FROM kovra_fis.cte"
            " WHERE id_cte = 30102));"
            "INSERT INTO kovra_fis.cte_complemento_componente VALUES (30104, 25001, 12.50);"
            // Five vehicles on the 2.00 CT-e, a toll voucher too.
            "INSERT INTO kovra_fis.cte_veiculo SELECT 30100 + g, 30103, 'VEI' || g || 'A00', CASE WHEN g = 3 THEN '00' ELSE"
            " '03' END FROM generate_series(1, 5) g;"
            "INSERT INTO kovra_fis.cte_vale_pedagio VALUES (30103, 30103, '11.222.333/0001-81', '778899', '33.164.021/0001-00')");
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    for (TTabSheet *t : {tela->TabSheetNFe, tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe, tela->TabSheetDFe,
                         tela->TabSheetOrdemCompra, tela->TabSheetRomaneio})
      t->SetTabVisible(false);
    tela->TabSheetCTe->SetTabVisible(true);
    tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(1);
    tela->Q_Parametros->Open();
    tela->Manager.Configura({"127.0.0.1", QString::number(fake.Port()), tela->Q_Parametros->FieldByName("cnpj")->AsString(),
                             tela->Q_Parametros->FieldByName("edoc_grupo")->AsString(),
                             tela->Q_Parametros->FieldByName("edoc_usuario")->AsString(),
                             tela->Q_Parametros->FieldByName("edoc_senha")->AsString(),
                             tela->Q_Parametros->FieldByName("edoc_delimitador")->AsString()});
    tela->carregarModosCTe();
  }
  void TearDown() override {
    delete selecao;
    delete tela;
    ModuleFixture::TearDown();
  }
  // A copy of a demo CT-e with its groups, on a fixed date (its key does not move with the calendar).
  void Copia(int id, int origem, const QString &versao) {
    db.Exec(QString("INSERT INTO kovra_fis.cte SELECT (jsonb_populate_record(NULL::kovra_fis.cte, to_jsonb(c) ||"
                    " jsonb_build_object('id_cte', %1, 'numero_documento', %1, 'versao_modal', '%3', 'id_cte_viagem_pedido',"
                    " NULL, 'data_emissao', '2026-12-10 08:30:00'))).* FROM kovra_fis.cte c WHERE id_cte = %2;"
                    "UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte = %1;")
                .arg(id)
                .arg(origem)
                .arg(versao));
    for (const char *t : {"cte_documento", "cte_componente", "cte_carga", "cte_seguro", "cte_veiculo", "cte_motorista"}) {
      const QString chave = "id_" + QString(t);
      db.Exec(QString("INSERT INTO kovra_fis.%1 SELECT (jsonb_populate_record(NULL::kovra_fis.%1, to_jsonb(x) ||"
                      " jsonb_build_object('%2', x.%2 + %3 * 10, 'id_cte', %3))).* FROM kovra_fis.%1 x WHERE id_cte = %4")
                  .arg(t, chave)
                  .arg(id)
                  .arg(origem));
    }
    db.Exec(QString("UPDATE kovra_fis.cte_documento SET data_emissao = '2026-12-10' WHERE id_cte = %1").arg(id));
  }
  // The selection of these CT-e, ordered by number.
  TQuery *Seleciona(std::initializer_list<int> ids) {
    QStringList l;
    for (int i : ids) l << QString::number(i);
    delete selecao;
    selecao = new TQuery;
    selecao->SetDatabaseName("Data_Base");
    selecao->SQL()->SetText("select v.*, v.remetente_id_entidade id_entidade_rem from kovra_fis.v_cte v where v.id_cte in (" +
                            l.join(",") + ") order by v.numero_documento");
    selecao->Open();
    return selecao;
  }
  QStringList Texto(int id) {
    TF_eDoc::TCTe cte;
    cte.id_cte = id;
    tela->gerarCTe(cte);
    return cte.CTe;
  }
  static void ConfereGolden(const QStringList &linhas, const QString &nome) {
    const QByteArray texto = (linhas.join("\n") + "\n").toUtf8();
    const QString caminho = QStringLiteral(KOVRA_CTE_GOLDEN_DIR "/") + nome;
    QFile f(caminho);
    if (qEnvironmentVariableIsSet("KOVRA_UPDATE_GOLDEN")) {
      ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
      f.write(texto);
      return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file " << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QString::fromUtf8(texto)) << "differs from " << caminho.toStdString();
  }
  static QString Campo(const QStringList &tx2, const QString &campo) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(campo, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return {};
  }
  QString Coluna(int id, const QString &coluna) const {
    return Committed(QString("select %1::text from kovra_fis.cte where id_cte = %2").arg(coluna).arg(id));
  }
  int Pedidos(const QString &op) {
    int n = 0;
    for (const FakeRequest &r : fake.Server().Requests()) n += r.Path.endsWith("/cte/" + op);
    return n;
  }
  QString Log() const { return tela->RichProgresso->Lines()->Text(); }
  void Fecha(std::initializer_list<int> ids) {
    for (int i : ids) db.Exec(QString("UPDATE kovra_fis.cte SET fechado = 1, situacao = 'D' WHERE id_cte = %1").arg(i));
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  TQuery *selecao = nullptr;
};

}  // namespace

// The three layouts: 2.00-only groups, the time zone after the emission time, homologation
// names, five vehicles giving four, and a 4.00 complement with one more chCTE_1414 group.
TEST_F(CTeCiclo, GoldenTextsOfTheThreeLayouts) {
  tela->lblAmbiente->SetCaption("Homologação");
  const QStringList t200 = Texto(30103), t300 = Texto(30102), t400 = Texto(30104);
  ConfereGolden(t200, "cte-2.00.tx2");
  ConfereGolden(t300, "cte-3.00.tx2");
  ConfereGolden(t400, "cte-4.00-complemento.tx2");
  EXPECT_EQ(t200.filter("incluirveic").size(), 4);
  EXPECT_EQ(t200.filter("incluirseg").size(), 1);
  EXPECT_EQ(t200.filter("incluirvalePed").size(), 1);
  EXPECT_EQ(t200.filter("incluirmoto").size(), 1);
  EXPECT_EQ(Campo(t200, "tpVeic_339"), "1") << "the towing unit first";
  EXPECT_FALSE(Campo(t200, "dhEmi_13").endsWith("-03:00"));
  EXPECT_TRUE(Campo(t300, "dhEmi_13").endsWith("-03:00"));
  EXPECT_EQ(Campo(t300, "xNome_97"), "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(t300.filter("incluirObsCont").size(), 2);
  EXPECT_EQ(t300.filter("incluirveic").size(), 0);
  EXPECT_EQ(Campo(t400, "xNome_97"), Campo(t400, "xNome_115"));
  EXPECT_EQ(t400.filter("incluirinfCTeComp").size(), 2);
  EXPECT_EQ(t400.filter(QRegularExpression("^chCTE_1414=", QRegularExpression::CaseInsensitiveOption)).size(), 1);
  EXPECT_EQ(t400.filter("incluircompComp").size(), 1);
  EXPECT_TRUE(t400.last().startsWith("emaildestinatario="));
  EXPECT_EQ(Coluna(30104, "arquivo_tx2"), t400.join("\r\n"));
}

// 4.00: one request per CT-e in the grid's order, each consulted and authorised; a CT-e
// failing its check stays in D and is not posted.
TEST_F(CTeCiclo, Layout400PostsOneRequestPerRowInGridOrder) {
  Fecha({30101, 30104});
  db.Exec("UPDATE kovra_fis.cte SET tipo_cte = 0 WHERE id_cte = 30104");
  Copia(30105, 25003, "4.00");
  Fecha({30105});
  db.Exec("UPDATE kovra_fis.cte SET icms_cst = '77' WHERE id_cte = 30105");
  tela->ordemGradeCTe = [] { return QStringList{"30105", "30104", "30101"}; };
  TQuery *sel = Seleciona({30101, 30104, 30105});
  tela->gerenciaEnvioCTe(sel);
  QStringList chaves;
  for (const FakeEdocDocumento &d : fake.Documents("cte")) chaves << d.chave;
  EXPECT_EQ(chaves, (QStringList{Coluna(30104, "chave_acesso"), Coluna(30101, "chave_acesso")}));
  EXPECT_EQ(Pedidos("envia"), 2);
  EXPECT_EQ(Coluna(30101, "situacao"), "A");
  EXPECT_EQ(Coluna(30104, "situacao"), "A");
  EXPECT_FALSE(Coluna(30101, "arquivo_cte").trimmed().isEmpty());
  EXPECT_EQ(Coluna(30105, "situacao"), "D");
  EXPECT_TRUE(Log().contains("CST do ICMS \"77\"")) << Log().toStdString();
  EXPECT_EQ(Log().count(" : Resultado: 100"), 2) << Log().toStdString();
}

// 3.00: one batch with its header; when no CT-e passes the check, nothing is posted.
TEST_F(CTeCiclo, Layout300PostsOneBatchAndNothingWhenNonePasses) {
  db.Exec("UPDATE kovra_nfe.parametros SET versao_cte_modal = '3.00' WHERE codigo_empresa = 1");
  tela->Q_Parametros->Close();
  tela->Q_Parametros->Open();
  Copia(30106, 25003, "3.00");
  Fecha({30102, 30106});
  tela->gerenciaEnvioCTe(Seleciona({30102, 30106}));
  EXPECT_EQ(Pedidos("envia"), 1);
  EXPECT_EQ(Coluna(30102, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(Coluna(30106, "situacao"), "A");
  const auto env = [&] {
    for (const FakeRequest &r : fake.Server().Requests())
      if (r.Path.endsWith("/cte/envia")) return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(r.Body).replace('+', ' ')));
    return QString();
  }();
  EXPECT_TRUE(env.startsWith("arquivo=incluirenviCTe\r\nidLote=")) << env.left(80).toStdString();
  EXPECT_TRUE(env.contains("versao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\nincluirCTe"));
  // None passes: no request.
  Copia(30107, 25003, "3.00");
  Fecha({30107});
  db.Exec("UPDATE kovra_fis.cte SET icms_cst = NULL WHERE id_cte = 30107");
  tela->RichProgresso->Clear();
  tela->gerenciaEnvioCTe(Seleciona({30107}));
  EXPECT_EQ(Pedidos("envia"), 1);
  EXPECT_EQ(Coluna(30107, "situacao"), "D");
}

TEST_F(CTeCiclo, AutomaticNumberingIsRefusedBeforeAnythingIsWritten) {
  fake.SetAutomaticNumbering("cte", true);
  Fecha({30101});
  tela->gerenciaEnvioCTe(Seleciona({30101}));
  EXPECT_TRUE(Log().contains("numeração")) << Log().toStdString();
  EXPECT_EQ(Pedidos("envia"), 0);
  EXPECT_EQ(Coluna(30101, "situacao"), "D");
}

// The status is asked at most once until the timer fires; the mode word SVCSP moves the combo.
TEST_F(CTeCiclo, StatusOnceInThreeMinutesAndSvcSpFromTheReply) {
  fake.SetMode("cte", "SVCSP");
  tela->consultarStatusCTe();
  tela->consultarStatusCTe();
  EXPECT_EQ(Pedidos("status"), 1);
  EXPECT_TRUE(tela->TimerAtualizaStatus->Enabled());
  EXPECT_EQ(tela->comboModo->ItemIndex(), 3) << fake.Server().Requests().back().Path.toStdString();
  EXPECT_EQ(tela->retornaFormaEmissaoCTe().codigo, 8);
  tela->TimerAtualizaStatusTimer(nullptr);
  tela->consultarStatusCTe();
  EXPECT_EQ(Pedidos("status"), 2);
}

// Resolve of a CT-e the server does not know: back to D, with no discard.
TEST_F(CTeCiclo, ResolveOfAnUnknownCTeGoesBackToTypingWithoutDiscard) {
  db.Exec("UPDATE kovra_fis.cte SET fechado = 1, situacao = 'P', forma_emissao = 5 WHERE id_cte = 30101");
  fake.ScriptFaultOn("resolve", FakeManagerEdoc::Excecao, "EspdManCTeHandleNotFoundException");
  tela->gerenciaResolucaoCTe(Seleciona({30101}));
  EXPECT_EQ(Coluna(30101, "situacao"), "D");
  EXPECT_EQ(Coluna(30101, "forma_emissao"), "1");
  EXPECT_EQ(Pedidos("descarta"), 0);
  EXPECT_EQ(Pedidos("resolve"), 1);
}

// Cancellation: 135 accepted, 999 refused (stays P with the server's text), a category issued
// outside the system cancelled in the database only.
TEST_F(CTeCiclo, CancellationAcceptedRefusedAndOutsideTheSystem) {
  Fecha({30101});
  tela->gerenciaEnvioCTe(Seleciona({30101}));
  ASSERT_EQ(Coluna(30101, "situacao"), "A") << Log().toStdString();
  tela->DadosCancelamento.justificativa = "Frete lançado em duplicidade pelo faturamento";
  tela->cancelarCTe(30101);
  EXPECT_EQ(Coluna(30101, "situacao"), "C");
  EXPECT_EQ(Pedidos("cancela"), 1);

  Copia(30108, 25003, "4.00");
  Fecha({30108});
  tela->gerenciaEnvioCTe(Seleciona({30108}));
  fake.ScriptReply("151260000099999|999|Rejeição: Prazo de cancelamento superior ao previsto", "cancela");
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento");
  EXPECT_THROW(tela->cancelarCTe(30108), std::exception);
  EXPECT_EQ(Coluna(30108, "situacao"), "P");
  EXPECT_EQ(tela->vUltimaMensagemCancelamentoCTe, "Rejeição: Prazo de cancelamento superior ao previsto");

  Copia(30109, 25003, "4.00");
  db.Exec("INSERT INTO kovra_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema)"
          " VALUES (30109, 'EMITIDO FORA', 1);"
          "UPDATE kovra_fis.cte SET id_categoria_cte = 30109, situacao = 'A' WHERE id_cte = 30109");
  tela->cancelarCTe(30109);
  EXPECT_EQ(Pedidos("cancela"), 2);
  EXPECT_FALSE(Coluna(30109, "data_cancelamento").isEmpty());
  EXPECT_EQ(Coluna(30109, "situacao"), "C");
}
