// The CT-e side of the component manager against the tax authority's stand-in: the TX2 of
// the demo CT-e in its three versions, the selection checks, the send in the grid's order,
// resolve and cancellation.
#include "FakeSmtpServer.h"
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDocCancelamento.h"
#include "U_eDoc_Nativo.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

class NativoCTe : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    QFile f(programa.filePath("cteConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[CTe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%4/ws\n"
                    "Homologacao.SVCRS=%4/svc-rs\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    f.close();
    // The payers' e-mail is the e-mail unit's: no mail server here.
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_fis.cte WHERE id_cte = %2").arg(coluna).arg(id));
  }
  QStringList Tx2(int id) {
    TF_eDoc_Nativo::TCTe cte;
    cte.id_cte = id;
    edoc->gerarTX2CTe(cte);
    return cte.CTe;
  }
  static QString Campo(const QStringList &tx2, const QString &nome) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return {};
  }
  // Lines equal to linha, its field name in any case.
  static int Conta(const QStringList &tx2, const QString &linha) {
    int n = 0;
    for (const QString &l : tx2)
      n += l.section('=', 0, 0).compare(linha.section('=', 0, 0), Qt::CaseInsensitive) == 0 &&
           l.section('=', 1) == linha.section('=', 1) && l.contains('=') == linha.contains('=');
    return n;
  }
  static int Posicao(const QStringList &tx2, const QString &valor) {
    for (int i = 0; i < tx2.size(); ++i)
      if (tx2[i].section('=', 1) == valor) return i;
    return -1;
  }
  QString Log() const { return edoc->RichProgresso->Lines()->Text(); }
  // The manager on the CT-e tab with these CT-e, driven by passo while it shows.
  void NaTela(std::initializer_list<double> ctes, const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(15);
    for (double c : ctes) InsereClausulaIn(15, c);
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarCTe();
  }
  // Ticks exactly these CT-e in the tab's dataset and returns the selection.
  TQuery *Marca(std::initializer_list<double> ctes) {
    TQuery *q = edoc->Q_Cte;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(QList<double>(ctes).contains(q->FieldByName("id_cte")->AsFloat()) ? 1 : 0);
      q->Post();
    }
    return edoc->selecionarCTe();
  }

  TF_eDoc_Nativo *edoc = nullptr;
};

}  // namespace

// Version 4.00: the header of the stand-alone CT-e, its document, components, cargo and the
// plate and driver as observation pairs; in homologation every party name is the sender's.
TEST_F(NativoCTe, Tx2OfVersion400) {
  const QStringList tx2 = Tx2(25003);
  ASSERT_FALSE(tx2.isEmpty());
  EXPECT_EQ(tx2.first(), "incluirCTe");
  EXPECT_EQ(Campo(tx2, "versao_2"), "4.00");
  EXPECT_EQ(Campo(tx2, "id_3"), "CTe" + Coluna(25003, "chave_acesso"));
  EXPECT_EQ(Campo(tx2, "toma_36"), "3");
  EXPECT_EQ(Campo(tx2, "CRT_1573"), "3");
  EXPECT_TRUE(Campo(tx2, "dhEmi_13").endsWith("-03:00"));
  for (const char *nome : {"xNome_97", "xNome_115", "xNome_202"})
    EXPECT_EQ(Campo(tx2, nome), "AGROPECUARIA SERRA AZUL LTDA") << nome;
  EXPECT_EQ(Campo(tx2, "cst_609"), "00");
  EXPECT_EQ(Campo(tx2, "vTPrest_228"), "150.00");
  EXPECT_EQ(Conta(tx2, "incluirInfNF"), 1);
  EXPECT_EQ(Campo(tx2, "mod_605"), "01");
  EXPECT_EQ(Campo(tx2, "xNome_231"), "FRETE PESO");
  EXPECT_EQ(Campo(tx2, "qCarga_276"), "300.0000");
  EXPECT_EQ(Campo(tx2, "tpMed_275"), "PESO BRUTO");
  EXPECT_EQ(Conta(tx2, "incluirObsCont"), 2);
  EXPECT_EQ(Conta(tx2, "xTexto_90=QRS4T56"), 1);
  EXPECT_EQ(Conta(tx2, "xTexto_90=PEDRO ALVES"), 1);
  EXPECT_EQ(Conta(tx2, "incluirveic"), 0);
  EXPECT_EQ(Campo(tx2, "CIOT_1001"), "");
  EXPECT_EQ(Coluna(25003, "arquivo_tx2"), tx2.join("\r\n"));
}

// The three versions' header differences, five vehicles giving four plates, and a
// complement CT-e that carries only its complemented keys and their components.
TEST_F(NativoCTe, Tx2VersionsVehiclesAndComplement) {
  db.Exec("INSERT INTO kovra_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado) VALUES"
          " (25101, 25001, 'AAA1A11', '03'), (25102, 25001, 'BBB2B22', '00'), (25103, 25001, 'CCC3C33', '03'),"
          " (25104, 25001, 'DDD4D44', '03')");
  QStringList tx2 = Tx2(25001);
  EXPECT_EQ(Conta(tx2, "xCampo_89=PLACA"), 4);
  // The towing unit comes first.
  EXPECT_LT(Posicao(tx2, "BBB2B22"), Posicao(tx2, "ABC1D23"));
  // The road modal of 4.00 has no CIOT nor toll voucher: they go as observations.
  EXPECT_EQ(Campo(tx2, "CIOT_1001"), "");
  EXPECT_EQ(Conta(tx2, "xCampo_89=CIOT"), 1);
  EXPECT_EQ(Posicao(tx2, "123456789012"), Posicao(tx2, "CIOT") + 1);
  EXPECT_EQ(Conta(tx2, "xTexto_90=FORNECEDORA 04.088.208/0001-65 COMPROVANTE 000250011 RESPONSAVEL 11.222.333/0001-81"
                       " VALOR 50,00"), 1);

  db.Exec("UPDATE kovra_fis.cte SET versao_modal = '3.00' WHERE id_cte = 25001");
  tx2 = Tx2(25001);
  EXPECT_EQ(Campo(tx2, "versao_2"), "3.00");
  EXPECT_EQ(Campo(tx2, "xNome_115"), "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(Campo(tx2, "CRT_1573"), "");
  EXPECT_EQ(Campo(tx2, "indIEToma_1406"), "1");

  db.Exec("UPDATE kovra_fis.cte SET versao_modal = '1.04' WHERE id_cte = 25001");
  tx2 = Tx2(25001);
  EXPECT_EQ(Campo(tx2, "versao_2"), "2.00");
  EXPECT_FALSE(Campo(tx2, "dhEmi_13").contains("-03:00"));
  EXPECT_EQ(Campo(tx2, "CIOT_1001"), "123456789012");
  EXPECT_EQ(Campo(tx2, "indIEToma_1406"), "");
  EXPECT_EQ(Conta(tx2, "incluirveic"), 4);
  EXPECT_EQ(Conta(tx2, "incluirmoto"), 1);
  // 2.00 vehicles carry their own data, and a third party's its owner.
  db.Exec("UPDATE kovra_fis.cte_veiculo SET codigo_equipamento = 'CV01', renavam = '12345', tara = 7000,"
          " capacidade_kg = 27000, tipo_carroceria = '02', uf = 'GO', tipo_propriedade_veiculo = 'T',"
          " proprietario_tipo = 'J', proprietario_cpf_cnpj = '04.088.208/0001-65', proprietario_rntrc = '1234',"
          " proprietario_nome = 'TRANSPORTES RIO VERDE LTDA', proprietario_ie = 'isento', proprietario_uf = 'GO'"
          " WHERE id_cte_veiculo = 25102");
  tx2 = Tx2(25001);
  const int veiculo = Posicao(tx2, "BBB2B22");
  for (const char *linha : {"cInt_332=CV01", "renavam_333=000012345", "tara_335=7000", "capKG_336=27000",
                            "tpProp_338=T", "tpCar_341=02", "uf_342=GO", "CNPJ_345=04088208000165", "RNTRC_346=00001234",
                            "xNome_347=TRANSPORTES RIO VERDE LTDA", "IE_348=ISENTO", "UF_349=GO", "tpProp_350=2"})
    EXPECT_EQ(Conta(tx2, linha), 1) << linha;
  EXPECT_LT(veiculo, Posicao(tx2, "TRANSPORTES RIO VERDE LTDA"));
  EXPECT_EQ(Conta(tx2, "capM3_337=0"), 4);  // a capacity in m3 not given goes as 0
  EXPECT_EQ(Conta(tx2, "incluirObsCont"), 0);
  // The engine refuses the 2.00 layout by name.
  try {
    edoc->spdCTe->GerarXMLporTX("Formato=tx2\r\n" + tx2.join("\r\n"));
    ADD_FAILURE() << "2.00 accepted";
  } catch (const std::exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("2.00"));
  }

  db.Exec("UPDATE kovra_fis.cte SET tipo_cte = 1, chave_acesso_complemento = (SELECT chave_acesso FROM kovra_fis.cte"
          " WHERE id_cte = 25003) WHERE id_cte = 25002");
  db.Exec("INSERT INTO kovra_fis.cte_complemento VALUES (25001, 25002, '52261211222333000181570010000250011979829337')");
  db.Exec("INSERT INTO kovra_fis.cte_complemento_componente VALUES (25001, 25002, 40.00)");
  tx2 = Tx2(25002);
  for (const char *grupo : {"incluirInfNFe", "incluirInfNF", "incluirComp", "incluirinfQ", "incluirObsCont"})
    EXPECT_EQ(Conta(tx2, grupo), 0) << grupo;
  EXPECT_EQ(Conta(tx2, "incluirinfCTeComp"), 2);
  EXPECT_EQ(Conta(tx2, "chave_467=52261211222333000181570010000250011979829337"), 1);
  EXPECT_EQ(Campo(tx2, "chCTE_1414"), Coluna(25003, "chave_acesso"));
  EXPECT_EQ(Campo(tx2, "xNome_471"), "PEDAGIO");
}

// The documents before a CT-e go under their issuer (the party its role names); a multimodal
// CT-e carries them as its own keys; a 2.00 CT-e lists its toll vouchers.
TEST_F(NativoCTe, Tx2PreviousDocumentsMultimodalAndTollVouchers) {
  const QString chave = "52261202916265000160570010000001231123456785";
  db.Exec("INSERT INTO kovra_fis.cte_docanterior VALUES (25901, 25003, '" + chave + "')");
  db.Exec("UPDATE kovra_fis.cte SET emissor_doc_anterior_papel = 0 WHERE id_cte = 25003");
  const QString remetente = db.Scalar("SELECT p.cnpj FROM kovra_fis.v_cte_parte p JOIN kovra_fis.cte c"
                                      " ON p.id_entidade = c.remetente_id_entidade WHERE c.id_cte = 25003");
  ASSERT_FALSE(remetente.isEmpty());
  QStringList tx2 = Tx2(25003);
  const qsizetype i = tx2.indexOf("incluiremiDocAnt"), f = tx2.indexOf("salvaremiDocAnt");
  ASSERT_GE(i, 0) << tx2.join("\n").toStdString();
  const QStringList bloco = tx2.mid(i, f - i + 1);
  EXPECT_EQ(Campo(bloco, "CNPJ_284"), remetente);
  EXPECT_EQ(Conta(bloco, "chCTe_1410=" + chave), 1);
  EXPECT_EQ(bloco.mid(bloco.size() - 2), (QStringList{"salvaridDocAntEle", "salvaremiDocAnt"}));
  db.Exec("UPDATE kovra_fis.cte SET tipo_servico = 4 WHERE id_cte = 25003");
  tx2 = Tx2(25003);
  EXPECT_EQ(Conta(tx2, "incluiremiDocAnt"), 0);
  EXPECT_EQ(Conta(tx2, "ChCTeMultimodal_1415=" + chave), 1) << tx2.join("\n").toStdString();
  db.Exec("UPDATE kovra_fis.cte SET tipo_servico = 0 WHERE id_cte = 25003");

  db.Exec("INSERT INTO kovra_fis.cte_vale_pedagio VALUES (25901, 25003, '04.088.208/0001-65', '000250031',"
          " '11.222.333/0001-81', 35)");
  EXPECT_EQ(Conta(Tx2(25003), "incluirvalePed"), 0);  // from 3.00 on: an observation
  db.Exec("UPDATE kovra_fis.cte SET versao_modal = '1.04' WHERE id_cte = 25003");
  tx2 = Tx2(25003);
  EXPECT_EQ(Conta(tx2, "incluirvalePed"), 1);
  EXPECT_EQ(Campo(tx2, "CNPJForn_1002"), "04088208000165");
  EXPECT_EQ(Campo(tx2, "CNPJPg_1004"), "11222333000181");
  EXPECT_EQ(Campo(tx2, "nCompra_1003"), "000250031");
  EXPECT_LT(tx2.indexOf("salvarvalePed"), tx2.indexOf("incluirveic"));

  // A paper document carries its own values and, in 2.00, the place it is picked up at.
  db.Exec("UPDATE kovra_fis.cte_documento SET base_calculo_icms = 900, valor_icms = 108, valor_produtos = 880,"
          " retirada_diferente = 1, retirada_cnpj = '04.088.208/0001-65', retirada_razao_social = 'ARMAZEM RIO VERDE',"
          " retirada_cidade_cod_ibge = 5218805, retirada_uf = 'GO' WHERE id_cte_documento = 25003");
  tx2 = Tx2(25003);
  for (const char *linha : {"vBC_135=900.00", "vICMS_136=108.00", "vProd_139=880.00", "vNF_140=900.00",
                            "cnpj_145=04088208000165", "xNome_147=ARMAZEM RIO VERDE", "cMun_152=5218805", "uf_154=GO"})
    EXPECT_EQ(Conta(tx2, linha), 1) << linha;
  db.Exec("UPDATE kovra_fis.cte SET versao_modal = '4.00' WHERE id_cte = 25003");
  tx2 = Tx2(25003);
  EXPECT_EQ(Conta(tx2, "xNome_147=ARMAZEM RIO VERDE"), 0);  // from 3.00 on the layout has no such place
  EXPECT_EQ(Conta(tx2, "vBC_135=900.00"), 1);
}

// The selection checks: a P and a D CT-e, trip CT-e whose notes are not authorised, and
// FS-DA with and without a reason.
TEST_F(NativoCTe, SelectionChecks) {
  NaTela({25001, 25002, 25003}, [&](TForm &) {
    EXPECT_TRUE(edoc->TabSheetCTe->TabVisible());
    EXPECT_EQ(edoc->LblDanfeDacte->Caption(), "DACTE");
    EXPECT_EQ(edoc->cxGridDBTCTeAvulso->RowCount(), 3);
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'P' WHERE id_cte = 25003");
    Marca({25002, 25003});
    dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar CTe fechado e em Digitação!");
    EXPECT_FALSE(edoc->verificaSelecaoCTe("E"));
    dialogs.Answer(mrOk, "Atenção! Somente é permitido resolver CTe em Processamento!");
    EXPECT_FALSE(edoc->verificaSelecaoCTe("R"));
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'D' WHERE id_cte = 25003");

    Marca({25001, 25002});
    dialogs.Answer(mrOk, "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r"
                         "CTe 25001 - NFe 24001,CTe 25002 - NFe 24002");
    edoc->enviarCTeFacade(edoc->Q_CTeSelecionado);
    EXPECT_EQ(Coluna(25001, "situacao"), "D");
    for (const auto &r : authority.Requests()) EXPECT_NE(r.Service, "CTeRecepcaoSincV4");

    Marca({25003});
    edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf("FS-DA"));
    edoc->ComboBoxMotivoContingencia->SetItemIndex(-1);
    dialogs.Answer(mrOk, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    EXPECT_FALSE(edoc->verificaSelecaoCTe("E"));
    edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
    EXPECT_TRUE(edoc->verificaSelecaoCTe("E"));
    edoc->setarFormaEmissaoCTe(25003, edoc->retornaMotivoContingencia());
    EXPECT_EQ(Coluna(25003, "forma_emissao"), "5");
    EXPECT_EQ(Coluna(25003, "contingencia_justificativa"), edoc->ComboBoxMotivoContingencia->Text());
    EXPECT_EQ(Coluna(25003, "contingencia_data IS NOT NULL"), "true");
    EXPECT_EQ(Coluna(25003, "substr(chave_acesso, 35, 1)"), "5");
  });
}

// The mode box of a company without FS-DA marks the item, and the CT-e reading gives NFF 3.
// "Documentos" (the freight letter and the trip's fuelling of the ticked CT-e) is offered on
// the CT-e tab and on the trip tab.
TEST_F(NativoCTe, DocumentsButtonOnTheCTeAndTripTabs) {
  NaTela({25001}, [&](TForm &) {
    EXPECT_TRUE(edoc->TabSheetCTe->TabVisible());
    EXPECT_TRUE(edoc->btnDocumentos->Visible());
  });
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 25001);
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    EXPECT_TRUE(edoc->TabSheetViagem->TabVisible());
    EXPECT_TRUE(edoc->btnDocumentos->Visible());
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarViagem();
}

TEST_F(NativoCTe, ModeBoxAndNffCancellationCheck) {
  NaTela({25003}, [&](TForm &f) {
    edoc->vPermiteContigenciaFSDA = false;
    edoc->carregarModosEmissaoCTe();
    edoc->comboModo->SetItemIndex(1);
    QDir().mkpath(QDir::temp().filePath("edoc-nativo-grabs"));
    EXPECT_TRUE(f.Grab().save(QDir::temp().filePath("edoc-nativo-grabs/cte-modo-fsda-desabilitado.png")));
    QStringList modos;
    for (int i = 0; i < edoc->comboModo->Items()->Count(); ++i) modos << edoc->comboModo->Items()->Strings(i);
    EXPECT_EQ(modos, (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-RS", "EPEC", "NFF"}));
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'A', forma_emissao = 3 WHERE id_cte = 25003");
    TQuery *sel = Marca({25003});
    dialogs.Answer(mrOk, "Atenção! Para prosseguir altere o modo de emissão para SCAN");
    EXPECT_THROW(edoc->verificaSelecaoCancelamentoCTe(sel), EAbort);
    edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf("NFF"));
    EXPECT_EQ(edoc->retornaFormaEmissaoCTe(), 3);
    EXPECT_NO_THROW(edoc->verificaSelecaoCancelamentoCTe(sel));
  });
}

// Round trip: the grid sorted by number descending sends in that order, a filtered-out CT-e
// is not sent; the authorised CT-e keep protocol and XML, then cancellation by event (135)
// and a refused cancellation that leaves the CT-e authorised.
// Before a CT-e goes, its vehicles and ICMS are checked: each fault is a red line naming the
// CT-e and the vehicle, and the CT-e stays in typing; a CT-e without faults goes on.
TEST_F(NativoCTe, TagChecksHoldACTeWithABadVehicleOrIcms) {
  db.Exec("UPDATE kovra_fis.cte_veiculo SET capacidade_kg = 1234567, uf = 'PM', proprietario_uf = 'xx'"
          " WHERE id_cte = 25003");
  db.Exec("UPDATE kovra_fis.cte SET icms_base = NULL WHERE id_cte = 25003");
  // FN is a state code of the list; an empty one is not checked here
  db.Exec("UPDATE kovra_fis.cte_veiculo SET uf = 'fn' WHERE id_cte = 25002");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
  NaTela({25002, 25003}, [&](TForm &) {
    edoc->enviarCTeFacade(Marca({25002, 25003}));
    const QString log = Log();
    for (const char *linha : {"ERRO TAG CTe 25003.O campo Capacidade (KG) do Veículo QRS4T56 ultrapassou 6 caracteres.",
                              "ERRO TAG CTe 25003.O campo UF Placa do Veículo QRS4T56 está incorreto.",
                              "ERRO TAG CTe 25003.O campo UF do Proprietário do Veículo QRS4T56 está incorreto.",
                              "ERRO TAG CTe 25003.O campo Base de Cálculo ICMS deverá ser preenchido."})
      EXPECT_TRUE(log.contains(linha)) << linha << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains("ERRO TAG CTe 25002")) << log.toStdString();
    EXPECT_FALSE(log.contains("CTe 25003 enviado"));
  });
  EXPECT_EQ(Coluna(25003, "situacao"), "D");
  EXPECT_EQ(Coluna(25002, "situacao"), "A");
}

TEST_F(NativoCTe, SendInGridOrderThenCancel) {
  // The trip CT-e's notes are authorised.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
  NaTela({25001, 25002, 25003}, [&](TForm &) {
    TcxGridDBTableView *grade = edoc->cxGridDBTCTeAvulso;
    grade->ColumnByFieldName("NUMERO_DOCUMENTO")->SetSortOrder(soDescending);
    grade->FilterByValues(grade->ColumnByFieldName("NUMERO_DOCUMENTO"), {25002, 25003});
    TQuery *sel = Marca({25001, 25002, 25003});
    edoc->enviarCTeFacade(sel);
    const QString log = Log();
    EXPECT_LT(log.indexOf("CTe 25003 enviado"), log.indexOf("CTe 25002 enviado")) << log.toStdString();
    EXPECT_FALSE(log.contains("CTe 25001 enviado"));
    EXPECT_EQ(Coluna(25001, "situacao"), "D");
    for (int id : {25002, 25003}) {
      EXPECT_EQ(Coluna(id, "situacao"), "A") << log.toStdString();
      EXPECT_FALSE(Coluna(id, "numero_protocolo").isEmpty());
      EXPECT_TRUE(Coluna(id, "arquivo_cte").contains("<cteProc"));
    }

    grade->ClearFilter();
    // The cancellation dialog asks the justification: left, nothing is cancelled; confirmed,
    // its justification goes to the authority.
    edoc->vCancelar = false;
    dialogs.OnModal("F_eDocCancelamento", [](TForm &f) { f.SetModalResult(mrCancel); });
    edoc->cancelarCTesSelecionados(Marca({25003}));
    EXPECT_EQ(Coluna(25003, "situacao"), "A");
    dialogs.OnModal("F_eDocCancelamento", [](TForm &f) {
      auto &dialogo = static_cast<TF_eDocCancelamento &>(f);
      dialogo.MemoJustificativaCancelamento->SetText("Frete lancado em duplicidade pelo faturamento");
      dialogo.SpeedButton3Click(dialogo.B_Sair);
    });
    edoc->cancelarCTesSelecionados(Marca({25003}));
    EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
    EXPECT_EQ(Coluna(25003, "situacao"), "C") << Log().toStdString();
    EXPECT_FALSE(Coluna(25003, "numero_protocolo_cancelamento").isEmpty());
    EXPECT_EQ(Coluna(25003, "justificativa_cancelamento"), "Frete lancado em duplicidade pelo faturamento");
    EXPECT_TRUE(Log().contains("Evento registrado e vinculado a CT-e"));

    // A protocol the authority does not know: the event is refused (222).
    db.Exec("UPDATE kovra_fis.cte SET numero_protocolo = '999999999999999' WHERE id_cte = 25002");
    edoc->RichProgresso->Clear();
    edoc->cancelarCTesSelecionados(Marca({25002}));
    EXPECT_EQ(Coluna(25002, "situacao"), "A");
    EXPECT_TRUE(Log().contains("CTe 25002: 222 - ")) << Log().toStdString();
  });
}

// A rejected CT-e stays in processing after the send; resolve consults it and sets it back
// to typing; the authority down gives a red line and the CT-e stays in processing; one the
// engine refuses is never sent and stays in typing.
TEST_F(NativoCTe, RejectedThenResolved) {
  NaTela({25003}, [&](TForm &) {
    authority.ScriptKey(Coluna(25003, "chave_acesso"), {"539", "Rejeicao: Duplicidade de CT-e"});
    edoc->enviarCTeFacade(Marca({25003}));
    EXPECT_EQ(Coluna(25003, "situacao"), "P") << Log().toStdString();
    EXPECT_TRUE(Log().contains("539")) << Log().toStdString();

    authority.Down();
    edoc->resolverCTe(Marca({25003}));
    EXPECT_EQ(Coluna(25003, "situacao"), "P");
    authority.Up();
    edoc->resolverCTe(Marca({25003}));
    EXPECT_EQ(Coluna(25003, "situacao"), "D") << Log().toStdString();
    // A version the engine does not offer: a red line naming the CT-e, which stays in typing.
    db.Exec("UPDATE kovra_fis.cte SET versao_modal = '3.00' WHERE id_cte = 25003");
    edoc->RichProgresso->Clear();
    const size_t pedidos = authority.Requests().size();
    edoc->enviarCTeFacade(Marca({25003}));
    EXPECT_TRUE(Log().contains("CTe 25003: ")) << Log().toStdString();
    EXPECT_EQ(Coluna(25003, "situacao"), "D");
    EXPECT_EQ(authority.Requests().size(), pedidos);
  });
}

// End to end on the trip of demo load list 1001 once its notes are authorised: the trip tab
// lists its two CT-e, both are sent and authorised, and each payer by its role gets the XML
// and the DACTE (sender for role 0, the other payer for role 4); a role outside 0 to 4 mails
// nobody and a verbose run says so.
TEST_F(NativoCTe, TripSendAndPayerMail) {
  FakeSmtpServer smtp;
  db.Exec(QString("UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = %1,"
                  " email_remetente = 'cte@frigorifico.example' WHERE codigo_empresa = 1").arg(smtp.Port()));
  // The other payer with this one invoice address only.
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade = 2 AND tipo_mail = 'FA'");
  db.Exec("INSERT INTO kovra_ven.entidade_email VALUES (25101, 5, 'FA', 'fretes@serraazul.example'),"
          " (25102, 2, 'FA', 'fiscal@atacadao.example')");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 25001);
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    EXPECT_TRUE(edoc->TabSheetViagem->TabVisible());
    EXPECT_FALSE(edoc->TabSheetCTe->TabVisible());
    EXPECT_TRUE(edoc->abaCTeAtiva());
    EXPECT_EQ(edoc->cxGridDBTViagem->RowCount(), 2);
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(pasta + "/viagem-25001-antes.png"));
    edoc->enviarFacade();
    EXPECT_TRUE(f.Grab().save(pasta + "/viagem-25001-depois.png"));
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarViagem();
  EXPECT_EQ(Coluna(25001, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(Coluna(25002, "situacao"), "A");
  const auto mails = smtp.Mails();
  ASSERT_EQ(mails.size(), 2u) << Log().toStdString();
  EXPECT_EQ(mails[0].Recipients, QStringList{"fretes@serraazul.example"});
  EXPECT_EQ(mails[1].Recipients, QStringList{"fiscal@atacadao.example"});
  EXPECT_EQ(mails[0].Header("Subject"), "Envio de Conhecimento Transporte Eletrônico CT-e: 25001");
  QStringList anexos;
  for (const auto &parte : mails[0].Parts())
    if (!parte.FileName.isEmpty()) {
      anexos << parte.FileName;
      if (parte.FileName.endsWith(".pdf")) {
        QFile pdf(QDir::temp().filePath("edoc-nativo-grabs/dacte-25001.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(parte.Content);
        EXPECT_TRUE(parte.Content.startsWith("%PDF"));
      }
    }
  EXPECT_EQ(anexos.size(), 2);

  db.Exec("UPDATE kovra_fis.cte SET tomador_papel = 6 WHERE id_cte = 25001");
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 25001);
  edoc->Q_CTeSelecionado->Close();
  edoc->Q_CTeSelecionado->Open();
  edoc->RichProgresso->Clear();
  edoc->gerenciaReenvioEmailsCte(edoc->Q_CTeSelecionado, false);
  EXPECT_EQ(smtp.Mails().size(), 2u);
  EXPECT_TRUE(Log().contains("Não existe email cadastrado para destinatário: , cte :25001")) << Log().toStdString();
}

// FS-DA and NFF: the CT-e is signed with its emission type and kept on its row, nothing is
// posted; EPEC: only its event goes to the EPEC service. Each waits in processing with a
// green line, its reason and date stored, its XML valid and signed, until resolve in the
// normal mode transmits it.
TEST_F(NativoCTe, ContingencyModesKeepTheCTeAndEpecSendsOnlyItsEvent) {
  QFile ini(programa.filePath("cteConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::Append));
  ini.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.BaseURL()).toUtf8());
  ini.close();
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
  NaTela({25001, 25002, 25003}, [&](TForm &) {
    edoc->spdCTe->LoadConfig(ini.fileName());
    const struct {
      const char *modo;
      double cte;
      const char *tpEmis;
    } casos[] = {{"FS-DA", 25003, "5"}, {"NFF", 25002, "3"}, {"EPEC", 25001, "4"}};
    for (const auto &c : casos) {
      SCOPED_TRACE(c.modo);
      edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf(c.modo));
      dialogs.Answer(IDYES, "Deseja realmente mudar o Modo de Transmissão?")
          .Answer(mrOk, QString("Modo de Emissão alterado com sucesso para Contingência ") + c.modo);
      edoc->comboModoCloseUp(edoc->comboModo);
      EXPECT_TRUE(edoc->GroupBoxMotivo->Visible());
      edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
      edoc->RichProgresso->Clear();
      edoc->enviarCTeFacade(Marca({c.cte}));
      EXPECT_EQ(Coluna(c.cte, "situacao || forma_emissao"), QString("P") + c.tpEmis) << Log().toStdString();
      EXPECT_TRUE(Log().contains(QString("Resultado: CTe emitido em Contingência ") + c.modo)) << Log().toStdString();
      EXPECT_EQ(Coluna(c.cte, "contingencia_justificativa"), edoc->ComboBoxMotivoContingencia->Text());
      const QByteArray xml = Coluna(c.cte, "arquivo_cte").toUtf8();
      EXPECT_TRUE(xml.contains("<tpEmis>" + QByteArray(c.tpEmis) + "</tpEmis>"));
      EXPECT_TRUE(xml.contains("<xJust>"));
      EXPECT_EQ(ValidateXml(xml, SchemaDir() + "/cte/cte_v4.00.xsd"), QStringList());
      EXPECT_EQ(VerifyXmlSignatures(xml, "infCte", certs.caPem), QString());
    }
    QStringList caminhos;
    for (const auto &r : authority.Requests())
      if (r.Service.startsWith("CTeRecepcao")) caminhos << r.Path;
    EXPECT_EQ(caminhos, QStringList{"/epec/CTeRecepcaoEventoV4"});

    // Back in the normal mode, resolve hands each kept CT-e to the authority as it was
    // signed: authorised under the key its DACTE carries.
    QStringList chaves;
    for (const auto &c : casos) chaves << Coluna(c.cte, "chave_acesso");
    edoc->comboModo->SetItemIndex(0);
    dialogs.Answer(IDYES, "Deseja realmente mudar o Modo de Transmissão?")
        .Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
    edoc->comboModoCloseUp(edoc->comboModo);
    edoc->RichProgresso->Clear();
    edoc->resolverCTe(Marca({25001, 25002, 25003}));
    for (int i = 0; i < 3; ++i) {
      const double cte = casos[i].cte;
      EXPECT_EQ(Coluna(cte, "situacao || forma_emissao"), QString("A") + casos[i].tpEmis) << Log().toStdString();
      EXPECT_EQ(Coluna(cte, "chave_acesso"), chaves[i]);
      const QByteArray proc = Coluna(cte, "arquivo_cte").toUtf8();
      EXPECT_EQ(ValidateXml(proc, SchemaDir() + "/cte/procCTe_v4.00.xsd"), QStringList()) << cte;
    }
  });
}

// A CT-e of a trip cancelled by the clerk: its trip order is free to be billed again and
// the CT-e keeps the accepted event, signed and valid.
TEST_F(NativoCTe, CancellationFreesTheTripOrderAndKeepsItsEvent) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
  ASSERT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.cte_viagem_pedido WHERE id_cte = 25001"), "1");
  NaTela({25001}, [&](TForm &) {
    edoc->enviarCTeFacade(Marca({25001}));
    ASSERT_EQ(Coluna(25001, "situacao"), "A") << Log().toStdString();
    dialogs.OnModal("F_eDocCancelamento", [](TForm &f) {
      auto &dialogo = static_cast<TF_eDocCancelamento &>(f);
      dialogo.MemoJustificativaCancelamento->SetText("Frete do pedido refeito em outra viagem");
      dialogo.SpeedButton3Click(dialogo.B_Sair);
    });
    edoc->vCancelar = false;
    edoc->cancelarCTesSelecionados(Marca({25001}));
  });
  EXPECT_EQ(Coluna(25001, "situacao"), "C") << Log().toStdString();
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.cte_viagem_pedido WHERE id_cte = 25001"), "0");
  const QString xml = Coluna(25001, "xml_cancelamento");
  ASSERT_TRUE(xml.startsWith("<procEventoCTe")) << xml.left(200).toStdString();
  EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/cte/procEventoCTe_v4.00.xsd"), QStringList());
  const int inicio = xml.indexOf("<eventoCTe"), fim = xml.indexOf("</eventoCTe>") + 12;
  EXPECT_EQ(VerifyXmlSignatures(xml.mid(inicio, fim - inicio).toUtf8(), "infEvento", certs.caPem), QString());
  EXPECT_EQ(authority.NoteState(Coluna(25001, "chave_acesso")), "101");
}
