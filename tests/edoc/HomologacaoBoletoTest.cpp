// The bank-slip homologation key against the database: recorded while an account is in
// homologation, compared once it is homologated, divergences kept per account and species.
#include "MemData.h"
#include "ModuleFixture.h"
#include "U_Preview.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_ValidacaoHomologacaoBoleto.h"

#include "KitConfig.h"

namespace {

// Field names for the in-memory slip. SetUp turns each one into a 60-character text column and
// gives it a value, so a name listed here needs no other declaration. CARTEIRA is the ninth name,
// and the first test finds its value at key index 8.
const char *const CamposBoleto[] = {
    "NUMERO_DOCUMENTO_BOLETO", "IMPRESSAO_VENCIMENTO_FAT", "COMPLEMENTO_CEDENTE", "VALOR_MINIMO_BOLETO",
    "NAO_EMITE_BOLETO_FATURAMENTO", "TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "LOCAL_PAGAMENTO", "CARTEIRA",
    "CARTEIRA_IMPRESSAO", "ESPECIE_BOLETO", "NOME_CEDENTE", "IMPRIME_ENDERECO_CEDENTE", "ENDERECO_CEDENTE",
    "IMPRIME_SACADOR_AVALISTA", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO",
    "ACEITE_COBRANCA", "CODIGO_CEDENTE_FORMATADO", "CODIGO_CEDENTE", "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO",
    "IDENTIFICACAO_EMPRESA_COBRANCA", "SEQ_CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT",
    "DIGITO_CONTA_CORRENTE_DEFAULT", "TIPO_CONTA", "MULTA", "TIPO_IDENTIFICADOR_BOLETO", "COBRANCA_REGISTRADA",
    "TIPO_COBRANCA_CARTEIRA", "CIP", "BOLETO_RESPONSABILIDADE", "DIAS_PROTESTO", "CODIGO_CONVENIO_PAGAMENTO",
    "LINHA_DIGITAVEL_RECIB_PAGADOR", "OPERACAO_DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL",
    "NOME_BENEFICIARIO", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM",
    "PREFIXO_BOLETO", "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_TITULO_RECEBER"};

// Replaces the slip, financial and parameter queries with three one-row memory datasets, so a test
// controls the settings that go into the key. The homologation, history and divergence rows still
// live in the database.
class HomologacaoBoleto : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    for (const char *c : CamposBoleto) boleto.FieldDefs().Add(c, ftString, 60);
    boleto.CreateDataSet();
    boleto.Append();
    // Placeholder text is the first six characters of the field's own name in lower case: CARTEIRA
    // gives "cartei", and both CODIGO_CEDENTE and CODIGO_EMPRESA_BANCO give "codigo". None
    // contains a "|", which would shift the positions in the key.
    for (const char *c : CamposBoleto) boleto.FieldByName(c)->SetAsString(QString(c).left(6).toLower());
    // The identifiers need real numbers instead of placeholder text: account 27001, species 3 and
    // title 27050 are what the second test inserts and queries.
    boleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->SetAsString("27001");
    boleto.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Clear();
    boleto.FieldByName("ID_ESPECIE_COBRANCA")->SetAsString("3");
    boleto.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsString("27050");
    boleto.FieldByName("CARTEIRA")->SetAsString("109");
    boleto.Post();
    financeiros.FieldDefs().Add("IMPRIME_COMPROVANTE_ENTREGA", ftString, 5);
    financeiros.CreateDataSet();
    financeiros.Append();
    financeiros.FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->SetAsString("1");
    financeiros.Post();
    parametros.FieldDefs().Add("DESCONTO_ABATIMENTO_BOLETO", ftString, 5);
    parametros.CreateDataSet();
    parametros.Append();
    parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO")->SetAsString("0");
    parametros.Post();
  }
  // One check of the slip as it stands. Only the observation varies here; settings are changed
  // through Edit and Post on the datasets before the call.
  void Verifica(const QString &observacao = "Nao receber apos o vencimento") {
    CarregaHomologacaoBoleto(&boleto, &financeiros, &parametros, "1234|5|0001|2|98765|4", "PA 12", observacao);
  }
  QString Sql(const QString &sql) { return db.Scalar(sql); }

  TRxMemoryData boleto, financeiros, parametros;
};

}  // namespace

// The agency argument is itself six values joined by "|", so it fills six places of the key:
// "1234" at index 46 through "4" at index 51. The "1" at 41 and the "0" at 52 match the values set
// in financeiros and parametros.
TEST_F(HomologacaoBoleto, KeyHas58ValuesWithTheAgencyDataInPlace) {
  const QStringList chave = montaChaveHomologacaoBoleto(&boleto, &financeiros, &parametros, "1234|5|0001|2|98765|4",
                                                        "PA 12", "Obs").split('|');
  // An assertion rather than an expectation, because the lines below index up to 52 and a shorter
  // list would be read out of range.
  ASSERT_EQ(chave.size(), 58);
  EXPECT_EQ(chave[8], "109");
  EXPECT_EQ(chave[41], "1");
  EXPECT_EQ(chave[42], "Obs");
  EXPECT_EQ(chave[43], "PA 12");
  EXPECT_EQ(chave[46], "1234");
  EXPECT_EQ(chave[51], "4");
  EXPECT_EQ(chave[52], "0");
}

// No homologation row: nothing recorded, nothing said. In homologation: the key is stored on
// every slip with a history row and the warning. Homologated: one changed setting gives one
// divergence; a "|" in a value gives the count divergence; other accounts' rows stay.
TEST_F(HomologacaoBoleto, RecordedInHomologationComparedOnceHomologated) {
  Verifica();
  EXPECT_FALSE(ExisteDivergenciaHomologacaoBoleto());
  EXPECT_EQ(Sql("SELECT count(*) FROM kovra_fin.historico_homologacao"), "0");

  db.Exec("INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente,"
          " id_especie_cobranca) VALUES (27001, 27001, 3)");
  // Control row: same species, different account. It is counted at the end to show that the checks
  // on 27001 clear nothing of account 99.
  db.Exec("INSERT INTO kovra_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca,"
          " campo_alterado) VALUES (99, 3, 'Carteira')");
  // Two slips in homologation: the warning comes each time, so an answer is queued per pass. The
  // homologation row stays single while the history grows to two.
  for (int i = 0; i < 2; ++i) {
    dialogs.Answer(IDOK, "ATENÇÃO! Conta Corrente em Homologação!");
    Verifica();
  }
  EXPECT_EQ(Sql("SELECT homologado || '/' || versao_chave_boleto || '/' || (chave_boleto ~ '^[0-9A-F]+$')::text"
                " FROM kovra_fin.homologacao_boleto WHERE id_homologacao_boleto = 27001"),
            "0/1/true");
  EXPECT_EQ(Sql("SELECT count(*) FROM kovra_fin.historico_homologacao WHERE sequencial_conta_corrente = 27001"
                " AND tipo = 'B' AND sequencial_titulo_receber = 27050 AND usuario IS NOT NULL"),
            "2");

  db.Exec("UPDATE kovra_fin.homologacao_boleto SET homologado = 1 WHERE id_homologacao_boleto = 27001");
  // The unchanged slip is checked first, so the divergence found afterwards can only come from the
  // new CARTEIRA.
  Verifica();
  EXPECT_FALSE(ExisteDivergenciaHomologacaoBoleto());
  boleto.Edit();
  boleto.FieldByName("CARTEIRA")->SetAsString("112");
  boleto.Post();
  Verifica();
  EXPECT_TRUE(ExisteDivergenciaHomologacaoBoleto());
  EXPECT_EQ(Sql("SELECT string_agg(campo_alterado || ':' || valor_antigo || '>' || valor_novo, ',')"
                " FROM kovra_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 27001"),
            "Carteira:109>112");

  dialogs.Answer(IDOK, "Houve Alteração na quantidade de registro que compõem a chave de homologação!");
  Verifica("Pagar|em qualquer banco");
  // The figures are one less than the number of values: the recorded key has 58 values and shows
  // as 57, and the extra "|" makes 59, shown as 58. CARTEIRA is still 112 here, yet its earlier
  // row must be gone and no field divergence listed beside the count.
  EXPECT_EQ(Sql("SELECT string_agg(campo_alterado || ':' || valor_antigo || '>' || valor_novo, ',')"
                " FROM kovra_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 27001"),
            QString::fromUtf8("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE:57>58"));
  EXPECT_EQ(Sql("SELECT count(*) FROM kovra_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 99"), "1");
}

// After a batch whose check found divergences, the receivables list previews them: the
// demo's Bradesco account 1 with species 22001 and title 36004, homologated, then its wallet changed.
TEST_F(HomologacaoBoleto, TheReceivablesListPreviewsTheDivergencesTheCheckRecorded) {
  boleto.Edit();
  boleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->SetAsString("1");
  boleto.FieldByName("ID_ESPECIE_COBRANCA")->SetAsString("22001");
  boleto.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsString("36004");
  boleto.Post();
  // The demo must already hold this account and species, since this is an update and not an
  // insert. Clearing the key and the flag makes the next check record the key with wallet 109.
  db.Exec("UPDATE kovra_fin.homologacao_boleto SET homologado = 0, chave_boleto = NULL"
          " WHERE sequencial_conta_corrente = 1 AND id_especie_cobranca = 22001");
  dialogs.Answer(IDOK, "ATENÇÃO! Conta Corrente em Homologação!");
  Verifica();
  db.Exec("UPDATE kovra_fin.homologacao_boleto SET homologado = 1 WHERE sequencial_conta_corrente = 1"
          " AND id_especie_cobranca = 22001");
  boleto.Edit();
  boleto.FieldByName("CARTEIRA")->SetAsString("112");
  boleto.Post();
  Verifica();
  // Stops here if nothing was recorded, since the preview below would have no divergences to show.
  ASSERT_TRUE(ExisteDivergenciaHomologacaoBoleto());

  QStringList pagina;
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/titulos_receber_divergencias_homologacao.pdf";
  // Registered before the list is asked for the preview, which is modal: the page is read and
  // exported while the form is open, then mrCancel closes it. If no preview appears, pagina stays
  // empty and the text checks fail.
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    TCustomReport *r = static_cast<TF_Preview &>(form).ppViewer1->Report();
    pagina = r->PageTexts(0);
    r->ExportToPdf(pdf);
    form.SetModalResult(mrCancel);
  });
  // The form gets no data from the test, so what it previews has to come from what the check
  // recorded.
  CreateScopedForm<TF_Titulo_Receber_Novo>(Application)->MostraDivergenciasHomologacao();
  const QString texto = pagina.join(" | ");
  for (const char *esperado : {"Divergências Homologação Boleto", "BANCO BRADESCO S.A.", "Carteira", "109", "112"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " em " << texto.toStdString();
}
