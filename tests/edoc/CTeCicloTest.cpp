// The document manager's CT-e: golden texts of the three layouts, and the emission cycle
// against the stand-in of the server (send in both flows, status, resolve, cancellation).
#include "GoldenFile.h"
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDocObservacao.h"
#include "U_eDoc_CTeComum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

class CTeCiclo : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Must run before Q_Parametros is opened further down, because the form takes the layout
    // version and the connection data from that open query and not from the table.
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1, versao_cte_modal = '4.00', envia_hash_resp_tecnico = 0"
                    " WHERE codigo_empresa = 1")
                .arg(fake.Port()));
    // Test CT-e 30101 (4.00), 30102 (3.00), 30103 (2.00), 30104 (4.00 complement) from the demo's 25002 and 25003.
    Copia(30101, 25003, "4.00");
    Copia(30102, 25003, "3.00");
    Copia(30103, 25002, "2.00");
    Copia(30104, 25003, "4.00");
    // 30104 ends up with two complemented keys: 30101's in its own column and 30102's in
    // cte_complemento, with one component of 12.50. The vehicles get ids 30101 to 30105 and plates
    // VEI1A00 to VEI5A00, all on CT-e 30103; these ids overlap the CT-e numbers, so an
    // id_cte_veiculo of 30101 in a test below is a vehicle of 30103, not one of CT-e 30101.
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
    // Built without an owner, so TearDown has to delete it. AfterConstruction is called by hand
    // here, before any tab or query of the form is touched.
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    // Leaves the CT-e tab as the one on show among these; the trip tests get their own tab back
    // through gerenciarViagem.
    for (TTabSheet *t : {tela->TabSheetNFe, tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe, tela->TabSheetDFe,
                         tela->TabSheetOrdemCompra, tela->TabSheetRomaneio})
      t->SetTabVisible(false);
    tela->TabSheetCTe->SetTabVisible(true);
    tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(1);
    tela->Q_Parametros->Open();
    tela->Manager.Configura({"http://127.0.0.1", QString::number(fake.Port()), tela->Q_Parametros->FieldByName("cnpj")->AsString(),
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
    // Turns the row into JSON, overrides a few keys and turns it back into a typed row, so columns
    // added to the table later are copied without touching this code. The trip order link is
    // cleared, so a copy has no trip order until a test gives it one. The access key is computed
    // by a second statement, because it must be derived from the new row and not inherited from
    // the source.
    db.Exec(QString("INSERT INTO kovra_fis.cte SELECT (jsonb_populate_record(NULL::kovra_fis.cte, to_jsonb(c) ||"
                    " jsonb_build_object('id_cte', %1, 'numero_documento', %1, 'versao_modal', '%3', 'id_cte_viagem_pedido',"
                    " NULL, 'data_emissao', '2026-12-10 08:30:00'))).* FROM kovra_fis.cte c WHERE id_cte = %2;"
                    "UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte = %1;")
                .arg(id)
                .arg(origem)
                .arg(versao));
    // A table added to this list needs an id_cte column and a primary key named id_ plus the
    // table's name, since the statement below is built from that pattern.
    for (const char *t : {"cte_documento", "cte_componente", "cte_carga", "cte_seguro", "cte_veiculo", "cte_motorista"}) {
      const QString chave = "id_" + QString(t);
      // The new id is the old one plus ten times the CT-e's id: row 25003 copied for 30101 becomes
      // 25003 + 301010 = 326013. Copies with neighbouring numbers are thus only 10 apart, and
      // source ids 25001 and 25011 would collide between 30102 and 30101 (both 326021). The
      // two-argument arg fills %1 and %2 at once, and the chained calls then take %3 and %4.
      db.Exec(QString("INSERT INTO kovra_fis.%1 SELECT (jsonb_populate_record(NULL::kovra_fis.%1, to_jsonb(x) ||"
                      " jsonb_build_object('%2', x.%2 + %3 * 10, 'id_cte', %3))).* FROM kovra_fis.%1 x WHERE id_cte = %4")
                  .arg(t, chave)
                  .arg(id)
                  .arg(origem));
    }
    // The carried documents get the fixed date as well, otherwise the golden texts would follow
    // the demo data's own dates.
    db.Exec(QString("UPDATE kovra_fis.cte_documento SET data_emissao = '2026-12-10' WHERE id_cte = %1").arg(id));
  }
  // The selection of these CT-e, ordered by number.
  TQuery *Seleciona(std::initializer_list<int> ids) {
    // One selection is alive at a time: the previous query is deleted here, so a pointer from an
    // earlier call is dead after the next one. Finish with a selection before asking for another.
    QStringList l;
    for (int i : ids) l << QString::number(i);
    delete selecao;
    selecao = new TQuery;
    selecao->SetDatabaseName("Data_Base");
    // Copia sets numero_documento to the id, so for the copies this order is ascending by id
    // whatever order the caller lists them in. An id that matches no row just yields an empty
    // query.
    selecao->SQL()->SetText("select v.*, v.remetente_id_entidade id_entidade_rem from kovra_fis.v_cte v where v.id_cte in (" +
                            l.join(",") + ") order by v.numero_documento");
    selecao->Open();
    return selecao;
  }
  // Only the id is given; gerarCTe reads the rest from the database, so rows must be changed
  // before this call. It is more than a read: the text is also stored in arquivo_tx2, and warnings
  // such as a missing e-mail address go to the progress log.
  QStringList Texto(int id) {
    TF_eDoc::TCTe cte;
    cte.id_cte = id;
    tela->gerarCTe(cte);
    return cte.CTe;
  }
  static void ConfereGolden(const QStringList &linhas, const QString &nome) {
    ExpectGoldenFile(QStringLiteral(KOVRA_CTE_GOLDEN_DIR "/") + nome, linhas);
  }
  // Returns the value of the first line with that name, ignoring case, so for repeated groups it
  // sees just the first one that has the field. Everything after the first equals sign is kept:
  // "xObs_87=A=B" gives "A=B". An absent field and a field with an empty value both come back
  // empty, so this can't tell them apart.
  static QString Campo(const QStringList &tx2, const QString &campo) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(campo, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return {};
  }
  // The cast to text lets columns of different types be compared with plain strings, for example
  // forma_emissao with "1".
  QString Coluna(int id, const QString &coluna) const {
    return Committed(QString("select %1::text from kovra_fis.cte where id_cte = %2").arg(coluna).arg(id));
  }
  // Counts from the start of the test, not since the last action: a test that cancels twice
  // expects 1 and then 2. The match on the end of the path keeps other documents' operations of
  // the same name out.
  int Pedidos(const QString &op) {
    int n = 0;
    for (const FakeRequest &r : fake.Server().Requests()) n += r.Path.endsWith("/cte/" + op);
    return n;
  }
  QString Log() const { return tela->RichProgresso->Lines()->Text(); }
  // Closed and in situation D is the state in which a CT-e may be sent; copies get it explicitly,
  // so the outcome does not hang on the demo rows they came from.
  void Fecha(std::initializer_list<int> ids) {
    for (int i : ids) db.Exec(QString("UPDATE kovra_fis.cte SET fechado = 1, situacao = 'D' WHERE id_cte = %1").arg(i));
  }

  // Constructed before SetUp runs, which is what lets SetUp write its port into the parameters.
  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  TQuery *selecao = nullptr;
};

}  // namespace

// The three layouts: 2.00-only groups, the time zone after the emission time, homologation
// names, five vehicles giving four, and a 4.00 complement with one more chCTE_1414 group.
TEST_F(CTeCiclo, GoldenTextsOfTheThreeLayouts) {
  // Set before the texts are generated, because the golden texts and the xNome_97 check below
  // expect the homologation wording in place of real names.
  tela->lblAmbiente->SetCaption("Homologação");
  // The same fields on a 2.00 and a 3.00 CT-e: payment, referenced key, pick-up place,
  // delivery forecast, load mode, a third party's vehicle, the interstate split and the
  // exempted ICMS; each layout writes only its own.
  for (int id : {30103, 30102})
    db.Exec(QString("UPDATE kovra_fis.cte SET forma_pagamento = 1, chave_acesso_referenciado = chave_acesso,"
                    " retirada_diferente = 1, retirada_cnpj = '33.164.021/0001-00', retirada_razao_social = 'FRIGORIFICO RETIRADA',"
                    " retirada_endereco = 'RODOVIA GO-174', retirada_numero = 'KM 5', retirada_bairro = 'ZONA RURAL',"
                    " retirada_cidade_cod_ibge = 5218805, retirada_cidade = 'RIO VERDE', retirada_uf = 'GO',"
                    " mrodo_data_previsao_entrega = '2026-12-12', mrodo_lotacao = 1, icms_cst = '20', icms_reducao_base = 10,"
                    " valor_desoneracao_icms = 4.50, codigo_beneficio_icms = 'GO800001', difa_base_calc_uf_destino = 150,"
                    " difa_aliquota_uf_destino = 17, difa_aliquota_interestadual = 12, difa_percentual_partilha = 100,"
                    " difa_valor_icms_uf_destino = 7.50, difa_valor_icms_uf_inicio = 0, difa_percentual_combate_pobre = 2,"
                    " difa_valor_combate_pobreza = 3 WHERE id_cte = %1;"
                    "UPDATE kovra_fis.cte_documento SET retirada_diferente = 1, retirada_cnpj = '33.164.021/0001-00',"
                    " retirada_razao_social = 'FRIGORIFICO RETIRADA', retirada_uf = 'GO' WHERE id_cte = %1")
                .arg(id));
  // This id is a vehicle, the third of CT-e 30103, not the CT-e itself. The values are chosen to
  // need conversion: the eight-digit RENAVAM must come out with a leading zero as 012345678, and
  // the lower-case "isento" as ISENTO.
  db.Exec("UPDATE kovra_fis.cte_veiculo SET codigo_equipamento = 'CAV01', renavam = '12345678', tara = 8500,"
          " capacidade_kg = 30000, capacidade_m3 = 90, tipo_propriedade_veiculo = 'T', tipo_carroceria = '02', uf = 'GO',"
          " proprietario_tipo = 'J', proprietario_cpf_cnpj = '11.444.777/0001-61', proprietario_rntrc = '123456',"
          " proprietario_nome = 'TRANSPORTES TERCEIRO LTDA', proprietario_ie = 'isento', proprietario_uf = 'GO'"
          " WHERE id_cte_veiculo = 30103");
  const QStringList t200 = Texto(30103), t300 = Texto(30102), t400 = Texto(30104);
  ConfereGolden(t200, "cte-2.00.tx2");
  ConfereGolden(t300, "cte-3.00.tx2");
  ConfereGolden(t400, "cte-4.00-complemento.tx2");
  // Five vehicles are stored on this CT-e, but the text may carry only four groups.
  EXPECT_EQ(t200.filter("incluirveic").size(), 4);
  EXPECT_EQ(t200.filter("incluirseg").size(), 1);
  EXPECT_EQ(t200.filter("incluirvalePed").size(), 1);
  EXPECT_EQ(t200.filter("incluirmoto").size(), 1);
  EXPECT_EQ(Campo(t200, "tpVeic_339"), "1") << "the towing unit first";
  // Payment, referenced key, pick-up and delivery values were stored on both CT-e, so their
  // absence from the 3.00 text is the layout's doing and not a lack of data.
  for (const char *c : {"forpag_9", "RefCTE_21", "cnpj_217", "uf_226", "dPrev_306", "lota_307", "cnpj_145", "renavam_333",
                        "tara_335", "CNPJ_345", "RNTRC_346", "IE_348", "UF_349"}) {
    EXPECT_FALSE(Campo(t200, c).isEmpty()) << c;
    EXPECT_TRUE(Campo(t300, c).isEmpty()) << c;
  }
  EXPECT_EQ(Campo(t200, "renavam_333"), "012345678");
  EXPECT_EQ(Campo(t200, "IE_348"), "ISENTO");
  EXPECT_EQ(Campo(t200, "dPrev_306"), "2026-12-12");
  // The exempted ICMS of 4.50 is stored on both rows, but only the 3.00 text has a field for it.
  EXPECT_TRUE(Campo(t200, "vICMSDeson_522").isEmpty());
  EXPECT_EQ(Campo(t300, "vICMSDeson_522"), "4.50");
  EXPECT_EQ(Campo(t300, "cBenef_523"), "GO800001");
  EXPECT_EQ(Campo(t300, "pICMSUFFim_677"), "17.00");
  EXPECT_EQ(Campo(t200, "vFCPUFFim_683"), "3.00");
  EXPECT_FALSE(Campo(t200, "dhEmi_13").endsWith("-03:00"));
  EXPECT_TRUE(Campo(t300, "dhEmi_13").endsWith("-03:00"));
  EXPECT_EQ(Campo(t300, "xNome_97"), "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(t300.filter("incluirObsCont").size(), 2);
  EXPECT_EQ(t300.filter("incluirveic").size(), 0);
  EXPECT_EQ(Campo(t400, "xNome_97"), Campo(t400, "xNome_115"));
  // Two complemented keys give two groups, 30101's from the CT-e itself and 30102's from
  // cte_complemento, yet just one of them writes chCTE_1414, as the anchored pattern below
  // confirms.
  EXPECT_EQ(t400.filter("incluirinfCTeComp").size(), 2);
  EXPECT_EQ(t400.filter(QRegularExpression("^chCTE_1414=", QRegularExpression::CaseInsensitiveOption)).size(), 1);
  EXPECT_EQ(t400.filter("incluircompComp").size(), 1);
  EXPECT_TRUE(t400.last().startsWith("emaildestinatario="));
  // Generating the text also stores it in the row, joined with CRLF; this checks the stored copy
  // against the returned lines.
  EXPECT_EQ(Coluna(30104, "arquivo_tx2"), t400.join("\r\n"));
  // From 3.00 on the CIOT and the toll vouchers go as observations; 2.00 has groups of its own.
  EXPECT_EQ(t200.filter("xCampo_89=VALE-PEDAGIO", Qt::CaseInsensitive).size(), 0);
  // The voucher has no payer CNPJ, so its observation names the supplier, receipt and value only,
  // and 12.30 is written with a decimal comma as 12,30.
  db.Exec("UPDATE kovra_fis.cte SET registro_ciot = '998877665544' WHERE id_cte = 30102;"
          "INSERT INTO kovra_fis.cte_vale_pedagio VALUES (30102, 30102, '11.222.333/0001-81', '778900', NULL, 12.30)");
  const QStringList ciot = Texto(30102);
  // The 3.00 text had two observation groups before; one for the CIOT and one for the voucher make
  // four.
  EXPECT_EQ(ciot.filter("incluirObsCont").size(), 4);
  // Joined into one string so that a name line can be matched together with the text line directly
  // after it.
  const QString texto = ciot.join("\n");
  EXPECT_TRUE(texto.contains("xCampo_89=CIOT\nxTexto_90=998877665544", Qt::CaseInsensitive)) << texto.toStdString();
  EXPECT_TRUE(texto.contains("xTexto_90=FORNECEDORA 11.222.333/0001-81 COMPROVANTE 778900 VALOR 12,30", Qt::CaseInsensitive))
      << texto.toStdString();
}

// 4.00: one request per CT-e in the grid's order, each consulted and authorised; a CT-e
// failing its check stays in D and is not posted.
TEST_F(CTeCiclo, Layout400PostsOneRequestPerRowInGridOrder) {
  Fecha({30101, 30104});
  // Turned from a complement into a normal CT-e, so the test is about order and not about
  // complement rules.
  db.Exec("UPDATE kovra_fis.cte SET tipo_cte = 0 WHERE id_cte = 30104");
  Copia(30105, 25003, "4.00");
  Fecha({30105});
  // CST 00 requires a calculation base, so clearing it makes this CT-e fail the check before
  // sending.
  db.Exec("UPDATE kovra_fis.cte SET icms_cst = '00', icms_base = NULL WHERE id_cte = 30105");
  // The selection comes back as 30101, 30104, 30105, while this hook gives the reverse. The posted
  // keys must follow the hook: 30104, then 30101. The failing 30105 is put first on purpose, to
  // show that a refusal does not stop the ones behind it.
  tela->ordemGradeCTe = [] { return QStringList{"30105", "30104", "30101"}; };
  TQuery *sel = Seleciona({30101, 30104, 30105});
  tela->gerenciaEnvioCTe(sel);
  QStringList chaves;
  for (const FakeEdocDocumento &d : fake.Documents("cte")) chaves << d.chave;
  EXPECT_EQ(chaves, (QStringList{Coluna(30104, "chave_acesso"), Coluna(30101, "chave_acesso")}));
  EXPECT_EQ(Pedidos("envia"), 2);
  EXPECT_EQ(Coluna(30101, "situacao"), "A");
  EXPECT_EQ(Coluna(30104, "situacao"), "A");
  // Authorisation must also bring the document back into the row, not just change its situation.
  EXPECT_FALSE(Coluna(30101, "arquivo_cte").trimmed().isEmpty());
  EXPECT_EQ(Coluna(30105, "situacao"), "D");
  EXPECT_TRUE(Log().contains("ERRO TAG CTe 30105.O campo Base de Cálculo ICMS deverá ser preenchido.")) << Log().toStdString();
  EXPECT_EQ(Log().count(" : Resultado: 100"), 2) << Log().toStdString();
}

// 3.00: one batch with its header; when no CT-e passes the check, nothing is posted.
TEST_F(CTeCiclo, Layout300PostsOneBatchAndNothingWhenNonePasses) {
  db.Exec("UPDATE kovra_nfe.parametros SET versao_cte_modal = '3.00' WHERE codigo_empresa = 1");
  // The query was opened in SetUp and still holds 4.00; without reopening it the form would send
  // one request per CT-e.
  tela->Q_Parametros->Close();
  tela->Q_Parametros->Open();
  Copia(30106, 25003, "3.00");
  Fecha({30102, 30106});
  tela->gerenciaEnvioCTe(Seleciona({30102, 30106}));
  EXPECT_EQ(Pedidos("envia"), 1);
  EXPECT_EQ(Coluna(30102, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(Coluna(30106, "situacao"), "A");
  // Digs the posted form body out of the recorded requests. Plus signs become spaces before the
  // percent codes are decoded; the other way round, an encoded plus (%2B) would first become "+"
  // and then wrongly a space. The body is copied because replace works in place.
  const auto env = [&] {
    for (const FakeRequest &r : fake.Server().Requests())
      if (r.Path.endsWith("/cte/envia")) return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(r.Body).replace('+', ' ')));
    return QString();
  }();
  EXPECT_TRUE(env.startsWith("arquivo=incluirenviCTe\r\nidLote=")) << env.left(80).toStdString();
  // The batch header must be closed by salvarenviCTe before the first CT-e begins.
  EXPECT_TRUE(env.contains("versao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\nincluirCTe"));
  // None passes: no request.
  Copia(30107, 25003, "3.00");
  Fecha({30107});
  // CST 20 needs a reduction, and 0 counts as missing, so the only CT-e of this selection fails.
  db.Exec("UPDATE kovra_fis.cte SET icms_cst = '20', icms_reducao_base = 0 WHERE id_cte = 30107");
  tela->RichProgresso->Clear();
  tela->gerenciaEnvioCTe(Seleciona({30107}));
  // Still the single request of the first send; the count was not reset.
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
  // The second call must be swallowed, because the first one started the timer and queries are
  // held back while it runs.
  tela->consultarStatusCTe();
  tela->consultarStatusCTe();
  EXPECT_EQ(Pedidos("status"), 1);
  EXPECT_TRUE(tela->TimerAtualizaStatus->Enabled());
  // The combo was not touched by the test, so the new index can only come from the mode word in
  // the status reply, and the emission code of 8 follows from the combo.
  EXPECT_EQ(tela->comboModo->ItemIndex(), 3) << fake.Server().Requests().back().Path.toStdString();
  EXPECT_EQ(tela->retornaFormaEmissaoCTe().codigo, 8);
  // Calls the timer's handler directly instead of waiting for the interval; after it a new query
  // goes out and the total becomes 2.
  tela->TimerAtualizaStatusTimer(nullptr);
  tela->consultarStatusCTe();
  EXPECT_EQ(Pedidos("status"), 2);
}

// Resolve of a CT-e the server does not know: back to D, with no discard.
TEST_F(CTeCiclo, ResolveOfAnUnknownCTeGoesBackToTypingWithoutDiscard) {
  // The emission form is set to 5 so that its return to 1 can be seen; starting from 1, the check
  // would pass even if nothing was reset.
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
  // Filled in directly, in the place where the form keeps the reason for cancelling, as no dialog
  // is opened here.
  tela->DadosCancelamento.justificativa = "Frete lançado em duplicidade pelo faturamento";
  tela->cancelarCTe(30101);
  EXPECT_EQ(Coluna(30101, "situacao"), "C");
  EXPECT_EQ(Pedidos("cancela"), 1);
  // The reply's first field is the protocol the server gave the event.
  EXPECT_EQ(Coluna(30101, "numero_protocolo_cancelamento"), fake.Documents("cte")[0].protocoloCancelamento);
  EXPECT_TRUE(Log().contains("Evento registrado e vinculado a CT-e")) << Log().toStdString();

  Copia(30108, 25003, "4.00");
  Fecha({30108});
  tela->gerenciaEnvioCTe(Seleciona({30108}));
  // Scripts three fields split by the delimiter. The middle one, 999, makes it a refusal, and the
  // last one must end up in vUltimaMensagemCancelamentoCTe.
  fake.ScriptReply("151260000099999|999|Rejeição: Prazo de cancelamento superior ao previsto", "cancela");
  // Registered before the call, because the message box opens while cancelarCTe is still running.
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento");
  // The refusal is reported by an exception, yet the row is found in P afterwards, so that change
  // survives the failure. A caller that cancels several CT-e has to expect the throw.
  EXPECT_THROW(tela->cancelarCTe(30108), std::exception);
  EXPECT_EQ(Coluna(30108, "situacao"), "P");
  EXPECT_EQ(tela->vUltimaMensagemCancelamentoCTe, "Rejeição: Prazo de cancelamento superior ao previsto");

  Copia(30109, 25003, "4.00");
  db.Exec("INSERT INTO kovra_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema)"
          " VALUES (30109, 'EMITIDO FORA', 1);"
          "UPDATE kovra_fis.cte SET id_categoria_cte = 30109, situacao = 'A' WHERE id_cte = 30109");
  tela->cancelarCTe(30109);
  // The two requests are those of 30101 and 30108; cancelling 30109 adds none, though its row gets
  // the date and situation C.
  EXPECT_EQ(Pedidos("cancela"), 2);
  EXPECT_FALSE(Coluna(30109, "data_cancelamento").isEmpty());
  EXPECT_EQ(Coluna(30109, "situacao"), "C");
}

// A CT-e carried by a manifest that is still open is not cancelled; the warning names the
// manifest's situation as the manifest's own texts give it.
TEST_F(CTeCiclo, CTeOnAnOpenManifestIsNotCancelled) {
  Copia(30109, 25003, "4.00");
  // The CT-e sits on two manifests, a cancelled one (C) and an authorised one (A). Just the second
  // may block the cancellation, so the warning must say "Autorizada".
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte = 30109;"
          "INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, serie, numero_mdfe, situacao) VALUES"
          " (30190, 1, 1, 30190, 'C'), (30191, 1, 1, 30191, 'A');"
          "INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES"
          " (30190, 30190, 30109), (30191, 30191, 30109)");
  // A reason is supplied so that a missing one can't be what stops the cancellation.
  tela->DadosCancelamento.justificativa = "Frete lançado em duplicidade pelo faturamento";
  dialogs.Answer(mrOk, "ligado a um MDFe que está com a situação \"Autorizada\"!");
  tela->cancelarCTe(30109);
  EXPECT_EQ(Coluna(30109, "situacao"), "A");
  EXPECT_EQ(Pedidos("cancela"), 0);
}

// The state codes of a vehicle: a pair of the list in any case, never one across two pairs.
TEST_F(CTeCiclo, VehicleStateCodeIsAPairOfTheList) {
  // An empty code passes, and case does not matter. GM shows why a plain substring search is not
  // enough: in a run-together list, "MGMS" contains GM although no such state exists.
  const std::pair<const char *, bool> casos[] = {{"", true}, {"SP", true}, {"sp", true}, {"RO", true},
                                                 {"PS", false}, {"GM", false}, {"XX", false}};
  for (const auto &[uf, valida] : casos) EXPECT_EQ(UFValida(uf), valida) << uf;
}

// Before a send: each failing vehicle or ICMS field gives its own red line after one empty
// red line and keeps the CT-e out; a CT-e without a vehicle only says so in black.
TEST_F(CTeCiclo, PreSendChecksOfVehiclesAndIcms) {
  // Both vehicles belong to CT-e 30103. The first has a seven-digit capacity, one over the limit,
  // and a lower-case state that must pass. The second is a third party's vehicle with a wrong
  // plate state and a wrong owner state, which makes three failures in all.
  db.Exec("UPDATE kovra_fis.cte_veiculo SET capacidade_kg = 1234567, uf = 'sp' WHERE id_cte_veiculo = 30101;"
          "UPDATE kovra_fis.cte_veiculo SET uf = 'PS', tipo_propriedade_veiculo = 'T', proprietario_uf = 'XX'"
          " WHERE id_cte_veiculo = 30102");
  const auto linhas = [&] {
    QStringList l;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) l << tela->RichProgresso->Lines()->Strings(i);
    return l;
  };
  // Puts a line in the log first, so the empty separator line is expected at index 1.
  tela->exibirLog("Montando lote de envio CTe...", clBlack);
  EXPECT_FALSE(tela->validarTagsCTe("30103", 30103));
  QStringList log = linhas();
  EXPECT_EQ(log.value(1), "") << "one empty line before the first failure";
  // One opening line, one empty line and three errors. A separator before each error would give
  // seven.
  EXPECT_EQ(log.size(), 5) << log.join("\n").toStdString();
  EXPECT_TRUE(log.contains("ERRO TAG CTe 30103.O campo Capacidade (KG) do Veículo VEI1A00 ultrapassou 6 caracteres."))
      << log.join("\n").toStdString();
  EXPECT_TRUE(log.contains("ERRO TAG CTe 30103.O campo UF Placa do Veículo VEI2A00 está incorreto."));
  EXPECT_TRUE(log.contains("ERRO TAG CTe 30103.O campo UF do Proprietário do Veículo VEI2A00 está incorreto."));
  EXPECT_FALSE(log.join("\n").contains("VEI1A00 está incorreto"));

  // No vehicle: black, and the CT-e still goes.
  db.Exec("DELETE FROM kovra_fis.cte_veiculo WHERE id_cte = 30101");
  // Clears the earlier failures, so the whole log can be compared with the single vehicle message.
  tela->RichProgresso->Clear();
  EXPECT_TRUE(tela->validarTagsCTe("30101", 30101));
  EXPECT_EQ(Log().trimmed(), "ERRO CTE: 30101. É necessário informar um veículo.");

  // Each ICMS group its own fields; a reduction of 0.00 counts as missing.
  struct {
    // A fragment for the SET clause of the UPDATE below; an empty message list means the CT-e must
    // pass.
    const char *sql;
    QStringList mensagens;
  } casos[] = {
      {"icms_cst = '00', icms_base = NULL, icms_aliquota = NULL", {"Base de Cálculo ICMS", "Alíquota ICMS"}},
      {"icms_cst = '20', icms_reducao_base = 0", {"Alíquota Redução ICMS"}},
      {"icms_cst = '60', icms_base = NULL, icms_valor = NULL", {"Base de Cálculo ICMS", "Valor Imposto ICMS"}},
      {"icms_cst = '41', icms_base = NULL", {}},
  };
  for (const auto &c : casos) {
    // Restores a complete set of values first (150 at 12 percent is 18), so what one case clears
    // does not leak into the next, and then applies the case's own changes.
    db.Exec(QString("UPDATE kovra_fis.cte SET icms_base = 150, icms_aliquota = 12, icms_valor = 18, icms_reducao_base = 10"
                    " WHERE id_cte = 30101; UPDATE kovra_fis.cte SET %1 WHERE id_cte = 30101")
                .arg(c.sql));
    tela->RichProgresso->Clear();
    EXPECT_EQ(tela->validarTagsCTe("30101", 30101), c.mensagens.isEmpty()) << c.sql;
    // The vehicles of 30101 were deleted above, so the black vehicle message is in the log each
    // time. It starts with "ERRO CTE:", and this longer prefix keeps it out of the count.
    const QStringList erros = linhas().filter("ERRO TAG CTe 30101.O campo ");
    // Checking the total as well as each message catches an extra error for a field that the ICMS
    // group does not require.
    EXPECT_EQ(erros.size(), c.mensagens.size()) << c.sql << erros.join("\n").toStdString();
    for (const QString &m : c.mensagens) EXPECT_EQ(erros.filter(m).size(), 1) << c.sql << m.toStdString();
  }
}

// The mode combo: FS-DA shows the reason group without a status query; SVC-RS asks the status
// and hides it; a refused change shows the error box and leaves the mode alone.
TEST_F(CTeCiclo, ModeChangeToFsDaShowsTheReasonGroupOnly) {
  tela->comboModo->SetItemIndex(1);
  // Answers the box that alterarModoCTe opens on success; for FS-DA it also asks for the
  // contingency reason, which is typed in the group that appears.
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.");
  tela->alterarModoCTe("FS-DA");
  EXPECT_EQ(fake.Mode("cte"), "FSDA");
  EXPECT_EQ(Pedidos("status"), 0);
  EXPECT_TRUE(tela->GroupBoxContingencia->Visible());

  tela->comboModo->SetItemIndex(2);
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para SVC-RS");
  tela->alterarModoCTe("SVC-RS");
  EXPECT_EQ(fake.Mode("cte"), "SVCRS");
  // The first status query of the test, since the change to FS-DA made none.
  EXPECT_EQ(Pedidos("status"), 1);
  EXPECT_FALSE(tela->GroupBoxContingencia->Visible());
  // The status reply also moves the combo, so this confirms that it agrees with the mode just
  // chosen.
  EXPECT_EQ(tela->comboModo->ItemIndex(), 2);

  fake.ScriptFaultOn("modo", FakeManagerEdoc::Excecao, "EspdManModoException");
  dialogs.Answer(mrOk, "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!");
  tela->alterarModoCTe("Normal");
  // The server still has the mode of the previous step, because the faulted request changed
  // nothing there.
  EXPECT_EQ(fake.Mode("cte"), "SVCRS");
}

// XML export: the server's XML saved as <key>.xml in the folder; CT-e not authorised nor
// cancelled are refused by number, an empty selection is refused too.
TEST_F(CTeCiclo, XmlExportSavesTheServersXmlUnderTheKey) {
  Fecha({30101});
  tela->gerenciaEnvioCTe(Seleciona({30101}));
  ASSERT_EQ(Coluna(30101, "situacao"), "A") << Log().toStdString();
  QTemporaryDir pasta;
  const QString chave = Coluna(30101, "chave_acesso");
  EXPECT_TRUE(tela->verificaSelecaoExportaXMLCTe(Seleciona({30101})));
  tela->exportarXMLCTe(chave, pasta.path());
  QFile f(pasta.filePath(chave + ".xml"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compared without surrounding white space, so a final line break in the file does not matter.
  EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), fake.Documents("cte")[0].xml.trimmed());
  const FakeRequest &pedido = fake.Server().Requests().back();
  EXPECT_TRUE(pedido.Path.endsWith("/cte/xml")) << pedido.Path.toStdString();

  // Only 30102 is named, since it was not authorised in this test; one such CT-e is enough to
  // refuse the whole selection.
  dialogs.Answer(mrOk, "A(s) CTe(s) 30102 selecionada(s) não podem ser exportadas!");
  EXPECT_FALSE(tela->verificaSelecaoExportaXMLCTe(Seleciona({30101, 30102})));
  dialogs.Answer(mrOk, "Atenção! Selecione uma CTe para prosseguir! ");
  // No CT-e has id 0, which makes this an empty selection.
  EXPECT_FALSE(tela->verificaSelecaoExportaXMLCTe(Seleciona({0})));
}

// The recipients' line of the text: every billing address of the entity in the taker's role;
// a taker without one still gets the line, and the log names its role, id and name in red.
TEST_F(CTeCiclo, RecipientsLineNamesATakerWithoutBillingAddress) {
  // Role 0 makes the sender the taker, so the warning must speak of the "Remetente".
  db.Exec("UPDATE kovra_fis.cte SET tomador_papel = 0 WHERE id_cte = 30101");
  const QString entidade = Committed("SELECT remetente_id_entidade::text FROM kovra_fis.cte WHERE id_cte = 30101");
  const QString nome = Committed("SELECT remetente_razao_social FROM kovra_fis.v_cte WHERE id_cte = 30101");
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE tipo_mail = 'FA' AND id_entidade = " + entidade);
  // The line is written even with no address, and it stays the last one of the text.
  EXPECT_EQ(Texto(30101).last(), "emaildestinatario=");
  const QStringList esperadas{"Email não enviado ao Remetente",
                              "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                              "Remetente: " + entidade + " - " + nome};
  for (const QString &linha : esperadas) {
    int achada = -1;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (tela->RichProgresso->Lines()->Strings(i) == linha) achada = i;
    // Must stop the test when the line is missing, because the next check would otherwise ask for
    // the colour of line -1.
    ASSERT_GE(achada, 0) << linha.toStdString() << "\n" << Log().toStdString();
    EXPECT_EQ(tela->RichProgresso->LineColor(achada), clRed) << linha.toStdString();
  }

  tela->RichProgresso->Clear();
  // The address b gets the lower id and a the higher, so the expected "a,b" shows that the list is
  // sorted by address and not by insertion.
  db.Exec("INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
          " (30511, " + entidade + ", 'FA', 'b@remetente.test'), (30512, " + entidade + ", 'FA', 'a@remetente.test')");
  EXPECT_EQ(Texto(30101).last(), "emaildestinatario=a@remetente.test,b@remetente.test");
  EXPECT_FALSE(Log().contains("Email não enviado")) << Log().toStdString();
}

// E-mail: one request per billing address of the taker's entity, each naming the CT-e's key;
// a taker without one is named in red and nothing is posted for it.
TEST_F(CTeCiclo, EmailGoesToEveryBillingAddressOfTheTaker) {
  // Entity 2 is left with exactly two billing addresses, plus one of type CO that must not receive
  // anything. With role 0, the taker of 30102 becomes its sender, for whom no billing address
  // remains.
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade IN (2, 5) AND tipo_mail = 'FA';"
          "INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
          " (30501, 2, 'FA', 'fiscal@cliente.test'), (30502, 2, 'FA', 'frete@cliente.test'),"
          " (30503, 2, 'CO', 'vendas@cliente.test');"
          "UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte IN (30101, 30102);"
          "UPDATE kovra_fis.cte SET tomador_papel = 0 WHERE id_cte = 30102");
  TQuery *sel = Seleciona({30101, 30102});
  EXPECT_TRUE(tela->verificaSelecaoReenviarEmailCTe(sel));
  FakeEdocDocumento conhecido;
  conhecido.chave = Coluna(30101, "chave_acesso");
  fake.AddDocument("cte", conhecido);
  tela->gerenciaReenvioEmailsCte(sel);
  QStringList corpos;
  for (const FakeRequest &r : fake.Server().Requests())
    if (r.Path.endsWith("/cte/email"))
      corpos << QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(r.Body).replace('+', ' ')));
  // Two addresses of 30101 and none for 30102. The test has to stop on any other number, because
  // the bodies are read by index below.
  ASSERT_EQ(corpos.size(), 2) << Log().toStdString();
  EXPECT_TRUE(corpos[0].contains("EmailDestinatario=fiscal@cliente.test"));
  EXPECT_TRUE(corpos[1].contains("EmailDestinatario=frete@cliente.test"));
  for (const QString &c : corpos) {
    EXPECT_TRUE(c.contains("ChaveNota=" + Coluna(30101, "chave_acesso")));
    EXPECT_TRUE(c.contains("Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: 30101")) << c.toStdString();
    EXPECT_TRUE(c.contains("AnexaPDF=1"));
  }
  EXPECT_EQ(fake.Documents("cte")[0].emails, (QStringList{"fiscal@cliente.test", "frete@cliente.test"}));
  EXPECT_TRUE(Log().contains("Não existe email cadastrado para destinatário: ")) << Log().toStdString();
  EXPECT_TRUE(Log().contains(", cte :30102"));
}

// A failed action ticks its CT-e again in the tab's list, whatever the list showed before.
TEST_F(CTeCiclo, RemarkingTicksTheSelectionAgainInTheTabsList) {
  Fecha({30101, 30102, 30104});
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte IN (30101, 30102, 30104)");
  // The tab's query shows the CT-e listed under 15, so the list is emptied and filled before the
  // query is opened.
  LimpaClausulaIn(15);
  for (int id : {30101, 30102, 30104}) InsereClausulaIn(15, id);
  tela->Q_Cte->Open();
  // Walks the whole list and leaves the query at its end, so code after it can't count on a
  // current row. It reads the tick from the query itself, where remarcarCTeSelecionados sets it.
  const auto marcados = [&] {
    QList<int> ids;
    for (tela->Q_Cte->First(); !tela->Q_Cte->Eof(); tela->Q_Cte->Next())
      if (tela->Q_Cte->FieldByName("sel")->AsInteger() == 1) ids << tela->Q_Cte->FieldByName("id_cte")->AsInteger();
    return ids;
  };
  ASSERT_TRUE(marcados().isEmpty()) << "authorised CT-e come unticked";
  tela->remarcarCTeSelecionados(Seleciona({30102, 30104}));
  EXPECT_EQ(marcados(), (QList<int>{30102, 30104}));
  // A send refused by the server marks the same CT-e again.
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'D' WHERE id_cte = 30101");
  // The refusal comes from the server after the checks have passed. Afterwards only 30101 may be
  // ticked, so the ticks on 30102 and 30104 have to be gone.
  fake.ScriptFaultOn("envia", FakeManagerEdoc::Excecao, "EspdManEnvioException");
  tela->gerenciaEnvioCTe(Seleciona({30101}));
  EXPECT_TRUE(Log().contains("Falha simulada em envia")) << Log().toStdString();
  EXPECT_EQ(marcados(), (QList<int>{30101}));
}

// End to end: a 4.00 CT-e with a previous document through the stand-in's fiscal engine,
// signed, valid against the published CT-e schemas and authorised by the tax-authority
// stand-in; then "Preview" merges the server's DACTE into one PDF.
TEST_F(CTeCiclo, Layout400AuthorisedThroughTheFiscalEngineAndPreviewed) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority(SchemaDir(), certs.caPem);
  QTemporaryDir dir;
  // The engine's settings are written to a temporary file: the schema folder, the authority's
  // certificate and the address of its service, with environment 2 and short timeouts.
  QFile ini(dir.filePath("cteConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[CTe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), dir.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  // Closing writes the buffered text to disk before the engine reads the file.
  ini.close();
  FakeEdocMotorFiscal motor;
  motor.CNPJ = "11222333000181";
  motor.UF = "GO";
  motor.Certificado = certs.a1;
  motor.Senha = certs.password;
  motor.ConfigCTe = ini.fileName();
  motor.PastaPdf = dir.filePath("pdf");
  fake.UseFiscalEngine(motor);
  // Here the issue date must be the current one and not the fixed date of the copies. The key
  // depends on the date, so it is computed again afterwards. The previous document takes 30102's
  // key.
  db.Exec("UPDATE kovra_fis.cte SET data_emissao = oracle.sysdate(), tipo_servico = 1, emissor_doc_anterior_papel = 0"
          " WHERE id_cte = 30101;"
          "UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte = 30101;"
          "INSERT INTO kovra_fis.cte_docanterior VALUES (30501, 30101, (SELECT chave_acesso FROM kovra_fis.cte"
          " WHERE id_cte = 30102))");
  Fecha({30101});
  const QStringList texto = Texto(30101);
  // One opening and one closing line for each of the two groups, 2 x 2 = 4.
  EXPECT_EQ(texto.filter(QRegularExpression("^(incluir|salvar)(emiDocAnt|idDocAntEle)$")).size(), 4) << texto.join("\n").toStdString();

  tela->gerenciaEnvioCTe(Seleciona({30101}));
  ASSERT_EQ(fake.Documents("cte").size(), 1u) << Log().toStdString();
  EXPECT_EQ(fake.Documents("cte")[0].situacao, "AUTORIZADA") << fake.Documents("cte")[0].motivo.toStdString();
  EXPECT_EQ(Coluna(30101, "situacao"), "A") << Log().toStdString();
  EXPECT_FALSE(Coluna(30101, "numero_protocolo").isEmpty());
  const QString xml = Coluna(30101, "arquivo_cte");
  EXPECT_TRUE(xml.contains("<cteProc") && xml.contains("<Signature") && xml.contains(Coluna(30101, "chave_acesso")) &&
              xml.contains("<emiDocAnt>"))
      << xml.left(300).toStdString();

  std::vector<QString> abertos;
  // Catches the file the preview would open in a viewer. The handler refers to the local vector,
  // so the earlier one is put back right after previewCTe, before any check that could leave the
  // test.
  const TShellHandler anterior = SetShellHandler([&](TShellVerb, const QString &f) { abertos.push_back(f); });
  LimpaClausulaIn(15);
  InsereClausulaIn(15, 30101);
  // Reopened so that the query picks up the new list and the CT-e's authorised situation.
  tela->Q_Cte->Close();
  tela->Q_Cte->Open();
  tela->Q_Cte->Edit();
  tela->Q_Cte->FieldByName("sel")->SetAsInteger(1);
  tela->Q_Cte->Post();
  tela->previewCTe();
  SetShellHandler(anterior);
  ASSERT_EQ(abertos.size(), 1u);
  EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("Dactes")) << abertos[0].toStdString();
  QFile pdf(abertos[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  pdf.close();
  // Lies outside the temporary folder, so the rendered picture is still there after the test for
  // someone to look at.
  const QString pasta = QDir::temp().filePath("edoc-cte-ciclo-grabs");
  QDir().mkpath(pasta);
  // Rendering the first page shows that the merged file is a readable PDF and not just a correct
  // header. pdftoppm has to be on the path: execute returns a negative value when it can't start
  // the program, and the check fails.
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", abertos[0],
                                           QDir(pasta).filePath("dacte-30101")}),
            0);
}

// Previous documents: a trip order's keys under the party its role names (the CT-e's own keys
// left out); without a role, the entity whose CNPJ the key carries; a multimodal CT-e writes
// its keys as multimodal groups and no issuer group.
TEST_F(CTeCiclo, PreviousDocumentsByTripOrderRoleOrKeyAndMultimodal) {
  // Digits 7 to 20 of an access key are the issuer's CNPJ, here 02916265000160. The case without a
  // role relies on this to find the entity.
  const QString chave = "52261202916265000160570010000001231123456785";
  // Three routes to one key: through the trip order with role 3 for 30101, directly without a role
  // for 30102, and directly with service type 4 for 30104. The trip order also has a row with no
  // key, which must not produce a group.
  db.Exec(QString("INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, emissor_doc_anterior_papel)"
                  " VALUES (30502, 25001, 3);"
                  "INSERT INTO kovra_fis.viagem_pedido_docanterior VALUES (30503, 30502, '%1'), (30504, 30502, NULL);"
                  "INSERT INTO kovra_fis.cte_docanterior VALUES (30505, 30102, '%1'), (30506, 30104, '%1');"
                  "UPDATE kovra_fis.cte SET id_cte_viagem_pedido = 30502 WHERE id_cte = 30101;"
                  "UPDATE kovra_fis.cte SET emissor_doc_anterior_papel = NULL WHERE id_cte = 30102;"
                  "UPDATE kovra_fis.cte SET tipo_servico = 4 WHERE id_cte = 30104")
              .arg(chave));
  const QStringList viagem = Texto(30101), semPapel = Texto(30102), multimodal = Texto(30104);
  // Cuts out the issuer group with both its end lines: from index 10 to 18 that is 18 - 10 + 1 = 9
  // lines, the size expected for the trip order. If either end is missing, the result is empty.
  const auto bloco = [](const QStringList &t) {
    const qsizetype i = t.indexOf("incluiremiDocAnt"), f = t.indexOf("salvaremiDocAnt");
    return i < 0 || f < 0 ? QStringList{} : t.mid(i, f - i + 1);
  };
  EXPECT_EQ(bloco(viagem), (QStringList{"incluiremiDocAnt", "CNPJ_284=02916265000160", "IE_286=104567890", "UF_287=GO",
                                        "XNOME_288=ATACADAO CENTRO OESTE LTDA", "incluiridDocAntEle",
                                        "CHCTE_1410=" + chave, "salvaridDocAntEle", "salvaremiDocAnt"}))
      << viagem.join("\n").toStdString();
  // Nothing on 30102 names the issuer, so both name and CNPJ come from the entity found through
  // the key.
  EXPECT_EQ(Campo(bloco(semPapel), "xNome_288"), "ATACADAO CENTRO OESTE LTDA");
  EXPECT_EQ(Campo(bloco(semPapel), "CNPJ_284"), "02916265000160");
  EXPECT_TRUE(bloco(multimodal).isEmpty());
  EXPECT_EQ(multimodal.filter(QRegularExpression("^(incluir|salvar)infCTeMultimodal$")).size(), 2);
  EXPECT_EQ(Campo(multimodal, "ChCTeMultimodal_1415"), chave);
  // The groups come after the insurance and before the complements.
  EXPECT_LT(viagem.indexOf("salvarinfQ"), viagem.indexOf("incluiremiDocAnt"));
}

// A substitute CT-e refers to the taker's own NF-e, CT-e or paper document when he pays ICMS,
// else (2.00) to the annulment; an annulment CT-e names the annulled key up to 3.00.
TEST_F(CTeCiclo, SubstituteAndAnnulmentReferencesPerLayout) {
  // Three different keys, so that one written into the wrong field is noticed. Digits 21 and 22
  // give the model: 55 for the NF-e, 57 for the two CT-e.
  const QString nfe = "52261207845123000172550010000001231123456780", cte = "52261207845123000172570010000004561123456781",
                original = "52261207845123000172570010000007891123456782";
  const auto substitui = [&](int id, int icms) {
    // Fills the taker's NF-e, CT-e and paper document and the annulment key all at once; the
    // caller varies only whether the taker pays ICMS. The text generator must therefore choose
    // among data that is all present. The last arg call fills %3 to %5 together.
    db.Exec(QString("UPDATE kovra_fis.cte SET tipo_cte = 3, ctesub_ch_acesso_cte_original = '%3', ctesub_tomador_icms = %2,"
                    " ctesub_chv_nfe_emitido_tomador = 1, ctesub_ch_acesso_nfe = '%4', ctesub_chv_cte_emitido_tomador = 1,"
                    " ctesub_ch_acesso_cte = '%5', ctesub_inf_nfe_cte_tomador = 1, ctesub_cnpj = '11.444.777/0001-61',"
                    " ctesub_modelo_documento = '01', ctesub_serie = '1', ctesub_numero_documento = '123',"
                    " ctesub_valor_documento = 10, ctesub_data_emissao = '2026-12-01', ctesub_ch_acesso_anulacao = '%5'"
                    " WHERE id_cte = %1")
                .arg(id)
                .arg(icms)
                .arg(original, nfe, cte));
  };
  struct Caso {
    int id;
    const char *versao;
    bool refCTe;  // the taker's CT-e and the annulment key: not in 4.00 / only in 2.00
    bool anulacao;
  };
  // The flags follow the layouts: the taker's CT-e is expected up to 3.00, the annulment key in
  // 2.00 alone.
  for (const Caso &k : {Caso{30103, "2.00", true, true}, Caso{30102, "3.00", true, false}, Caso{30101, "4.00", false, false}}) {
    SCOPED_TRACE(k.versao);
    substitui(k.id, 1);
    const QStringList t = Texto(k.id);
    EXPECT_EQ(Campo(t, "chcte_452"), original);
    EXPECT_EQ(Campo(t, "refNFe_454"), nfe);
    EXPECT_EQ(Campo(t, "refCTe_463"), k.refCTe ? cte : "");
    EXPECT_EQ(Campo(t, "cnpj_456"), "11444777000161");
    EXPECT_EQ(Campo(t, "valor_461"), "10.00");
    EXPECT_EQ(Campo(t, "dEmi_462"), "2026-12-01");
    EXPECT_TRUE(Campo(t, "refCTeAnu_465").isEmpty());
    // In the layout's order: after the substituted key, before the road fields.
    const auto pos = [&](const char *campo) {
      // A search by expression has to match the whole line, hence the ".*" after the equals sign.
      // A missing field gives -1, which would satisfy a less-than check on its left side, so the
      // presence of these fields is checked by value first.
      return t.indexOf(QRegularExpression(QString(campo) + "=.*", QRegularExpression::CaseInsensitiveOption));
    };
    EXPECT_LT(pos("chcte_452"), pos("refNFe_454"));
    EXPECT_LT(pos("refNFe_454"), pos("cnpj_456"));
    EXPECT_LT(pos("dEmi_462"), pos("rntrc_305"));

    // Same data, but the taker pays no ICMS: his documents must disappear, and 2.00 falls back to
    // the annulment key.
    substitui(k.id, 0);
    const QStringList semIcms = Texto(k.id);
    EXPECT_TRUE(Campo(semIcms, "refNFe_454").isEmpty());
    EXPECT_TRUE(Campo(semIcms, "cnpj_456").isEmpty());
    EXPECT_EQ(Campo(semIcms, "refCTeAnu_465"), k.anulacao ? cte : "");

    // The substitution columns stay filled, so the missing chcte_452 below shows that the CT-e's
    // type decides and not the data.
    db.Exec(QString("UPDATE kovra_fis.cte SET tipo_cte = 2, cteanu_ch_acesso_anulada = '%2',"
                    " cteanu_data_declara_nao_icms = '2026-12-05' WHERE id_cte = %1")
                .arg(k.id)
                .arg(cte));
    const QStringList anula = Texto(k.id);
    // The flag for the taker's CT-e serves here too, since the annulled key has the same limit of
    // 3.00.
    EXPECT_EQ(Campo(anula, "chCTe_509"), k.refCTe ? cte : "");
    EXPECT_EQ(Campo(anula, "dEmi_510"), k.refCTe ? "2026-12-05" : "");
    EXPECT_TRUE(Campo(anula, "chcte_452").isEmpty());
  }
}

// The taker's ICMS standing, the addressee's SUFRAMA registration, the issuer's address
// complement, the dialog's observations, a dispatcher without CNPJ or CPF left nameless, and
// the carried documents' forecast, PIN and tax totals.
TEST_F(CTeCiclo, PartiesAndCarriedDocumentsFields) {
  // 30102 (3.00): the taker is the addressee, entity 2.
  struct Caso {
    const char *marca, *ie, *esperado;
  };
  // A taker marked as non-contributor gets 9 even with a registration number, and so does one with
  // no registration at all. ISENTO gives 2, and a plain number with no mark gives 1.
  for (const Caso &k : {Caso{"NULL", "104567890", "1"}, Caso{"1", "104567890", "9"}, Caso{"0", "ISENTO", "2"},
                        Caso{"NULL", "", "9"}}) {
    // The registration is stored with a space on each side, as in " ISENTO ", so the code has to
    // trim it. An empty one becomes two spaces, which nullif turns into NULL.
    db.Exec(QString("UPDATE kovra_ven.entidade SET naocontribuinte_icms = %1 WHERE id_entidade = 2;"
                    "UPDATE kovra_ven.entidade_endereco SET inscricao_estadual = nullif(' %2 ', '  ') WHERE id_entidade = 2")
                .arg(k.marca, k.ie));
    EXPECT_EQ(Campo(Texto(30102), "indIEToma_1406"), k.esperado) << k.marca << " " << k.ie;
  }
  // The totals go onto the copied documents before the extra one of model 99 is added, so that one
  // keeps its own values. The line break in the observation must come out as a single space.
  db.Exec("UPDATE kovra_ven.entidade SET inscricao_suframa = '123456789' WHERE id_entidade = 2;"
          "UPDATE kovra_fis.empresa SET complemento = 'GALPAO 2' WHERE codigo_empresa = 1;"
          "UPDATE kovra_fis.cte SET observacoes_gerais = 'ENTREGAR' || chr(10) || 'PELA MANHA', expedidor_id_entidade = 1"
          " WHERE id_cte = 30102;"
          "UPDATE kovra_fis.cte_documento SET base_calculo_icms = 100, valor_icms = 12, valor_produtos = 95"
          " WHERE id_cte = 30102;"
          "INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, numero, data_emissao, valor_total,"
          " data_previsao_entrega) VALUES (30601, 30102, '99', '55', '2026-12-10', 40, '2026-12-15');"
          "UPDATE kovra_fis.cte_documento SET nfe_pin = '123456' WHERE id_cte = 30103");
  QStringList t = Texto(30102);
  EXPECT_EQ(Campo(t, "isuf_204"), "123456789");
  EXPECT_EQ(Campo(t, "xCpl_102"), "GALPAO 2");
  EXPECT_EQ(Campo(t, "xObs_87"), "ENTREGAR PELA MANHA");
  EXPECT_FALSE(Campo(t, "xNome_168").isEmpty());
  EXPECT_EQ(Campo(t, "vBC_135"), "100.00");
  EXPECT_EQ(Campo(t, "vICMS_136"), "12.00");
  EXPECT_EQ(Campo(t, "vBCST_137"), "0.00");
  EXPECT_EQ(Campo(t, "vProd_139"), "95.00");
  EXPECT_EQ(Campo(t, "dPrev_801"), "2026-12-15");
  EXPECT_EQ(Campo(t, "descOutros_160"), "Outros");
  EXPECT_EQ(Campo(Texto(30103), "pin_157"), "123456");
  // The dispatcher is entity 1. Without CNPJ or CPF its name is dropped, while the address lines
  // remain.
  db.Exec("UPDATE kovra_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 1");
  t = Texto(30102);
  EXPECT_TRUE(Campo(t, "xNome_168").isEmpty());
  EXPECT_FALSE(Campo(t, "xLgr_171").isEmpty()) << "the rest of the dispatcher stays";
}

// The trip tab's Envia: the ticked CT-e of the trip go through the selection (with whether
// each is closed) to the server and come back authorised; one reopened meanwhile stops the send.
TEST_F(CTeCiclo, TripTabSendsItsClosedCTeEndToEnd) {
  // The list under 14 selects the trip, and its rows include CT-e 30200 and 30201; the trip and
  // the first CT-e share a number.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 30200);
  // Runs the given steps while the form is open as a modal window, then closes it. A failed ASSERT
  // inside the steps leaves only that inner function, so the form is still closed and the test
  // can't hang.
  const auto naViagem = [&](const std::function<void()> &dentro) {
    dialogs.OnModal("F_eDoc", [&](TForm &f) {
      dentro();
      f.SetModalResult(mrCancel);
    });
    tela->gerenciarViagem();
  };
  // Ticks the one CT-e and clears the others, so a second call replaces the earlier choice.
  const auto marca = [&](int id) {
    TQuery *q = tela->Q_Viagem;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(q->FieldByName("ID_CTE")->AsInteger() == id ? 1 : 0);
      q->Post();
    }
  };
  const auto situacao = [&](int id) {
    return Committed(QString("select situacao from kovra_fis.cte where id_cte = %1").arg(id));
  };
  naViagem([&] {
    ASSERT_TRUE(tela->TabSheetViagem->TabVisible());
    tela->PageControl1->SetActivePage(tela->TabSheetViagem);
    marca(30201);
    // Reopened after it was ticked, straight in the database, so the tab's loaded row is out of
    // date. The send has to look at the current state to notice.
    db.Exec("UPDATE kovra_fis.cte SET fechado = 0 WHERE id_cte = 30201");
    dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver "
                         "caso tenha CTe em Processamento.");
    tela->btnEnvia->Click();
    EXPECT_EQ(Pedidos("envia"), 0);
    EXPECT_EQ(situacao(30201), "D");

    // This also unticks 30201, which would otherwise stop the send again.
    marca(30200);
    tela->btnEnvia->Click();
    EXPECT_EQ(Pedidos("envia"), 1) << Log().toStdString();
    ASSERT_EQ(fake.Documents("cte").size(), 1u);
    EXPECT_EQ(fake.Documents("cte")[0].chave, Committed("select chave_acesso from kovra_fis.cte where id_cte = 30200"));
    EXPECT_EQ(situacao(30200), "A") << Log().toStdString();
    EXPECT_FALSE(Committed("select numero_protocolo from kovra_fis.cte where id_cte = 30200").isEmpty());
  });
}

// What the clerk types in the trip tab's "Observações" of a CT-e in typing, over its text, is
// what the CT-e's TX2 then carries as its general observation, lines joined.
TEST_F(CTeCiclo, TripObservationTypedReachesTheCTeText) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 30200);
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    tela->PageControl1->SetActivePage(tela->TabSheetViagem);
    for (TQuery *q = tela->Q_Viagem; !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(q->FieldByName("ID_CTE")->AsInteger() == 30200);
      q->Post();
    }
    // The inner form opens from the button click below, while the trip form is still modal, so its
    // handler is registered in here before the click.
    dialogs.OnModal("F_eDocObservacao", [](TForm &form) {
      auto &d = static_cast<TF_eDocObservacao &>(form);
      // The dialog must start with the text the CT-e already has, which the typed one then
      // replaces.
      EXPECT_EQ(d.DBMemo1->Text(), "ENTREGA AGENDADA");
      d.DBMemo1->SetText("Descarga pela doca 4\ncom agendamento");
      d.B_Grava->Click();
    });
    tela->btnObservacoesViagem->Click();
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarViagem();
  // Generated after both forms are closed, so the text comes from the saved row; the typed line
  // break has become a space.
  EXPECT_EQ(Campo(Texto(30200), "xObs_87"), "Descarga pela doca 4 com agendamento");
}
