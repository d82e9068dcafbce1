// The MDF-e side of the component manager: the TX2 text of the demo manifest of load list
// 1001, its groups and the technical-note switches.
#include "AccessKey.h"
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class NativoMDFe : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    QFile f(programa.filePath("mdfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[MDFe]\nAmbiente=2\nDiretorioEsquemas=%1\nAutoridadeServidor=%2\n[Servidores]\n"
                    "Homologacao.Normal=%3/ws\n")
                .arg(SchemaDir(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    f.close();
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
  }
  QStringList Tx2(double id, double lote = 7) {
    TF_eDoc_Nativo::TMDFe mdfe;
    mdfe.id_mdfe = id;
    edoc->gerarTX2MDFe(mdfe, lote);
    chave = mdfe.chave_acesso;
    return mdfe.MDFe;
  }
  static QStringList Campos(const QStringList &tx2, const QString &nome) {
    QStringList r;
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) r << l.section('=', 1);
    return r;
  }
  static QString Campo(const QStringList &tx2, const QString &nome) { return Campos(tx2, nome).value(0); }
  // Start dates of the three technical notes of the manifest model in homologation.
  void Vigencia(const QString &data) {
    for (const auto &[nota, versao] : {std::pair{"2021.001", "1.01"}, {"2021.002", "1.02"}, {"2022.001", "1"}})
      db.Exec(QString("INSERT INTO kovra_pdv.nota_tecnica_vigencia_empresa (codigo_nota_tecnica, codigo_empresa,"
                      " modelo_documento, versao, ambiente, data_vigencia) VALUES ('%1', 1, '58', %2, 'H', %3)"
                      " ON CONFLICT (codigo_nota_tecnica, codigo_empresa, modelo_documento, versao, ambiente)"
                      " DO UPDATE SET data_vigencia = excluded.data_vigencia")
                  .arg(nota, versao, data));
  }

  TF_eDoc_Nativo *edoc = nullptr;
  QString chave;
};

}  // namespace

// The document block opens with the run's batch and carries the counts, the gross weight
// with its 0.0001 and the stored text; the groups follow in the layout's order.
TEST_F(NativoMDFe, Tx2OfTheLoadListManifest) {
  Vigencia("DATE '2099-01-01'");
  const QStringList tx2 = Tx2(25101, 42);
  ASSERT_GE(tx2.size(), 4);
  EXPECT_EQ(tx2.mid(0, 3), (QStringList{"incluirenviMDFe", "idLote=42", "versao=3.00"}));
  // State, month of emission, issuer, model, series, number, form, its random code and a check digit the
  // engine accepts.
  EXPECT_EQ(chave, "52" + db.Scalar("SELECT to_char(data_emissao, 'YYMM') FROM kovra_fis.mdfe WHERE id_mdfe = 25101") +
                       "1122233300018158001000025101161839027" + QString::number(AccessKeyCheckDigit(chave.left(43))));
  EXPECT_EQ(Campo(tx2, "id_3"), "MDFe" + chave);
  EXPECT_EQ(Campo(tx2, "cMDF_11"), "61839027");
  EXPECT_EQ(Campo(tx2, "qNFe_71"), "2");
  EXPECT_TRUE(Campos(tx2, "qCTe_69").isEmpty());
  EXPECT_TRUE(Campos(tx2, "tpTransp_20").isEmpty());
  EXPECT_EQ(Campo(tx2, "qCarga_75"), "1200.0001");
  EXPECT_EQ(Campo(tx2, "vCarga_73"), "4850.75");
  EXPECT_EQ(Campo(tx2, "CEP_204"), "75900000");
  // Unloading towns by code, each with its note.
  EXPECT_EQ(Campos(tx2, "cMunDescarga_46"), (QStringList{"3170206", "3550308"}));
  const int uberlandia = tx2.indexOf(QRegularExpression("(?i)cMunDescarga_46=3170206"));
  ASSERT_GE(uberlandia, 0);
  EXPECT_EQ(tx2.mid(uberlandia + 2, 3).join('|').toLower(),
            "incluirinfnfe|chnfe_58=31261245321987000184550010000251021000251020|salvarinfnfe");
  EXPECT_EQ(Campo(tx2, "nLacre_77"), "LC-25101");
  EXPECT_EQ(Campo(tx2, "RNTRC_rodo_2"), "12345678");
  EXPECT_TRUE(Campos(tx2, "tpProp_33").isEmpty());
  // The trailer belongs to someone else: its owner travels with it.
  EXPECT_EQ(Campo(tx2, "placa_rodo_17"), "KVR2B02");
  EXPECT_EQ(Campo(tx2, "CNPJ_rodo_38"), "33444555000181");
  EXPECT_EQ(Campo(tx2, "tpProp_42"), "2");
  EXPECT_TRUE(Campos(tx2, "ordem").isEmpty());
  EXPECT_EQ(Campo(tx2, "CPF_rodo_14"), "12345678909");
  // A toll voucher suppresses the contractor; the carrier's insurance travels as 1; a
  // blank endorsement number is not written.
  EXPECT_FALSE(tx2.contains("INCLUIRINFCONTRATANTE"));
  EXPECT_FALSE(tx2.contains("INCLUIRINFCIOT"));
  EXPECT_EQ(Campo(tx2, "respSeg_153"), "1");
  EXPECT_EQ(tx2.count("INCLUIRNAVER"), 1);
  EXPECT_EQ(Campo(tx2, "nAver_159"), "AV25101");
  EXPECT_EQ(Campos(tx2, "nParcela_197"), (QStringList{"001", "002"}));
  EXPECT_EQ(Campos(tx2, "vParcela_199"), (QStringList{"1600.00", "1600.00"}));
  EXPECT_LT(tx2.indexOf("incluirinfMunCarrega"), tx2.indexOf("incluirinfPercurso"));
  EXPECT_LT(tx2.indexOf("incluirseg"), tx2.indexOf("incluirinfPag"));
  EXPECT_EQ(tx2.last(), "salvarinfPrazo");
  EXPECT_EQ(db.Scalar("SELECT arquivo_tx2 FROM kovra_fis.mdfe WHERE id_mdfe = 25101"), tx2.join("\r\n"));
  // Before the technical notes: no voucher type, no vehicle category, no PIX; the bank is written.
  EXPECT_TRUE(Campos(tx2, "tpValePed_rodo_212").isEmpty());
  EXPECT_TRUE(Campos(tx2, "CATEGCOMBVEIC_RODO_213").isEmpty());
  EXPECT_TRUE(Campos(tx2, "PIX_215").isEmpty());
  EXPECT_EQ(Campo(tx2, "codBanco_191"), "001");
  EXPECT_EQ(Campo(tx2, "codAgencia_192"), "12345");
}

// With the notes in force the voucher type, the vehicle category and the PIX key travel and
// the PIX key replaces the bank; with the contractor's note the instalment advance appears.
TEST_F(NativoMDFe, Tx2WithTechnicalNotesInForce) {
  Vigencia("DATE '2022-01-01'");
  const QStringList tx2 = Tx2(25101);
  EXPECT_EQ(Campo(tx2, "tpValePed_rodo_212"), "01");
  EXPECT_EQ(Campo(tx2, "CATEGCOMBVEIC_RODO_213"), "07");
  EXPECT_EQ(Campo(tx2, "PIX_215"), "pix@demo.example");
  EXPECT_TRUE(Campos(tx2, "codBanco_191").isEmpty());
  EXPECT_TRUE(Campos(tx2, "codAgencia_192").isEmpty());
  EXPECT_EQ(Campo(tx2, "tpAntecip_218"), "0");
}

// Empty groups write no block; a contractor is written once neither a voucher nor a full
// CIOT is there; two manifests of one run share the batch; a manifest without key is refused.
TEST_F(NativoMDFe, Tx2EmptyGroupsContractorBatchAndMissingKey) {
  db.Exec("DELETE FROM kovra_fis.mdfe_vale_pedagio WHERE id_mdfe = 25101");
  db.Exec("INSERT INTO kovra_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj) VALUES (25101, 25101, '123', NULL)");
  QStringList tx2 = Tx2(25101, 9);
  EXPECT_EQ(Campo(tx2, "CNPJ_rodo_173"), "45321987000184");
  EXPECT_FALSE(tx2.contains("INCLUIRINFCIOT"));
  db.Exec("UPDATE kovra_fis.mdfe_ciot SET cnpj = '11.222.333/0001-81' WHERE id_mdfe_ciot = 25101");
  tx2 = Tx2(25101, 9);
  EXPECT_FALSE(tx2.contains("INCLUIRINFCONTRATANTE"));
  EXPECT_EQ(Campo(tx2, "CIOT_rodo_3"), "000000000123");
  EXPECT_FALSE(tx2.contains("incluirdisp"));

  db.Exec("INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, serie, numero_mdfe, situacao, data_emissao, valor_total,"
          " peso_total, chave_acesso, uf_inicio, uf_fim) VALUES (25102, 1, 1, 25102, 'D', oracle.sysdate(), 10, 5,"
          " '52261211222333000181580010000251021000251024', 'GO', 'GO')");
  const QStringList vazio = Tx2(25102, 9);
  EXPECT_EQ(Campo(vazio, "idLote"), "9");
  EXPECT_EQ(Campo(vazio, "qCarga_75"), "5.0001");
  for (const char *bloco : {"incluirinfMunCarrega", "incluirinfMunDescarga", "incluirlacres", "incluircondutor",
                            "incluirveicReboque", "incluirseg", "incluirinfPag", "incluirinfPrazo"})
    EXPECT_FALSE(vazio.contains(bloco)) << bloco;
  EXPECT_TRUE(vazio.contains("incluirRodo"));

  try {
    Tx2(3);
    ADD_FAILURE() << "a manifest without key was written";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

// A reply moves the manifest as its situation says; a reply in typing during a send leaves
// it in processing, on resolve it goes back to typing with the normal form; each run of
// sends takes its own batch number.
TEST_F(NativoMDFe, RepliesMoveTheManifest) {
  const auto coluna = [&](const QString &c) {
    return db.Scalar("SELECT " + c + "::text FROM kovra_fis.mdfe WHERE id_mdfe = 25101");
  };
  TF_eDoc_Nativo::TMDFe mdfe;
  mdfe.id_mdfe = 25101;
  edoc->setarFormaEmissaoMDFe(mdfe, 2, "SEM SINAL");
  EXPECT_EQ(mdfe.descricaoFormaEmissao, "CONTINGENCIA");
  EXPECT_EQ(coluna("forma_emissao"), "2");
  edoc->setarSituacaoMDFeProcessamento(25101);

  TRetornoManager r;
  r.id_documento = 25101;
  r.numero_documento = "25101";
  r.situacao = "D";
  r.codigoRetorno = " 228";
  r.descricaoRetorno = "Rejeicao: Data de Emissao muito atrasada";
  edoc->atualizaSituacaoMDFe(r, false);
  EXPECT_EQ(coluna("situacao"), "P");
  edoc->atualizaSituacaoMDFe(r, true);
  EXPECT_EQ(coluna("situacao || forma_emissao"), "D1");
  edoc->exibirRetornoMDFe(r);
  EXPECT_TRUE(edoc->RichProgresso->Lines()->Text().contains(
      "MDFe: 25101 : Resultado: 228  Rejeicao: Data de Emissao muito atrasada"));

  r.situacao = "A";
  r.protocolo = "958260000025101";
  r.dataAutorizacao = "18/12/2026 10:11:12";
  edoc->atualizaSituacaoMDFe(r, false);
  EXPECT_EQ(coluna("situacao || numero_protocolo"), "A958260000025101");
  EXPECT_EQ(coluna("to_char(data_autorizacao, 'HH24:MI:SS')"), "10:11:12");
  r.situacao = "E";
  edoc->atualizaSituacaoMDFe(r, false);
  EXPECT_EQ(coluna("situacao"), "E");
  r.situacao = "C";
  r.XML = QStringList{"<procEventoMDFe/>"};
  r.dataCancelamento = "18/12/2026 11:00:00";
  edoc->atualizaSituacaoMDFe(r, false);
  EXPECT_EQ(coluna("situacao || xml_cancelamento"), "C<procEventoMDFe/>");

  const double lote = edoc->retornaNumeroLoteMDFe();
  EXPECT_EQ(edoc->retornaNumeroLoteMDFe(), lote + 1);
}

// The states a vehicle's or owner's plate may carry.
TEST(NativoMDFeUF, ValidaUF) {
  // A pair of the list, read pair by pair: "PM" straddles "PE" and "MA" and is not one.
  const std::pair<const char *, bool> casos[] = {{"GO", true}, {"sp", true}, {"FN", true}, {"RO", true},
                                                 {"XX", false}, {"PM", false}, {"EX", false}, {"GOI", false}};
  for (const auto &[uf, valida] : casos) EXPECT_EQ(TF_eDoc_Nativo::validaUF(uf), valida) << uf;
}
