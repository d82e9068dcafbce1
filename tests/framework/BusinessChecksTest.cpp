// The business checks against the reference database's demo rows (bank slips,
// categories, weighings, entities, integrations, the taxpayer-check switches).
#include "Forms.h"
#include "RoutinesFixture.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

namespace {

// As the tests use them, Shown() gives the texts shown since it was last called, while
// dialogs.Calls() keeps growing through a test and can still be read after Shown().
class BusinessChecks : public RoutinesFixture {};

const QString Advertencia = QString::fromUtf8(".:: Advertência ::.");
// Texts are compared character for character, so the space before the exclamation mark counts.
const QString NaoTransmitida = QString::fromUtf8("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");

// The species is passed as text because the message shows it padded to five digits: species 1
// appears as "00001". The two blanks after it are part of the expected text.
QString SemHomologacao(const QString &conta, const QString &especie) {
  return QString::fromUtf8("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
         QString::fromUtf8(", espécie de cobrança ") + especie +
         QString::fromUtf8("  e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

TEST_F(BusinessChecks, HomologationOfTheSlipAccountAndSpecies) {
  // The first argument is the account as the message prints it, the second tells whether a refusal
  // is shown, and the last two are the account's sequential number and the species.
  EXPECT_TRUE(VerificaHomologacaoBoleto("12345-6", true, 1, 1));
  // Refused without a dialog, because the second argument is false; the same account and species
  // are refused with a dialog at the end of this test.
  EXPECT_FALSE(VerificaHomologacaoBoleto("98765-0", false, 2, 1));
  EXPECT_TRUE(Shown().isEmpty());

  // A row counts whatever it says: a slip still in homologation may be printed.
  Exec("insert into kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, "
       "id_especie_cobranca, homologado) values (2, 2, 7, 0)");
  // The inserted row covers species 7 of account 2 only, so species 1 of that account stays
  // refused below.
  EXPECT_TRUE(VerificaHomologacaoBoleto("98765-0", true, 2, 7));

  EXPECT_FALSE(VerificaHomologacaoBoleto("98765-0", true, 2, 1));
  // An assertion that stops the test, since the next line indexes the first call. The count of one
  // also proves that the earlier silent refusal opened nothing.
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  const TDialogRequest &box = dialogs.Calls()[0].Request;
  EXPECT_EQ(box.Kind, dkMessageBox);
  EXPECT_EQ(box.Text, SemHomologacao("98765-0", "00001"));
  EXPECT_EQ(box.Caption, Advertencia);
  EXPECT_EQ(box.Flags, MB_ICONEXCLAMATION);
}

TEST_F(BusinessChecks, SlipOfATitle) {
  // Title 1: Bradesco's own account, authorised NF-e. Title 3: NF-e not transmitted.
  // Title 4: Banco do Brasil, whose slips are not homologated. Title 99: none.
  struct Case {
    double title;
    bool expected;
    // The exact list of messages; an empty one means that no dialog may appear.
    QStringList shown;
  };
  // Title 99 is refused without a word: false does not guarantee that the user has been told why.
  for (const Case &c : {Case{1, true, {}}, Case{3, false, {NaoTransmitida}},
                        Case{4, false, {SemHomologacao("98765-0", "00001")}}, Case{99, false, {}}}) {
    EXPECT_EQ(VerificaImpressaoBoletoTitulo(c.title), c.expected) << c.title;
    // Read in every round, so that the message of one title is not counted against the next.
    EXPECT_EQ(Shown(), c.shown) << c.title;
  }

  // Only a normal emission waits for the transmission; a contingency slip prints.
  Exec("update kovra_nfe.nota_fiscal set situacao = 'C' where id_nota_fiscal = 2");
  // Setting situacao to 'C' alone does not lift the refusal; title 3 passes only after
  // forma_emissao becomes 9 as well.
  EXPECT_FALSE(VerificaImpressaoBoletoTitulo(3));
  EXPECT_EQ(Shown(), QStringList{NaoTransmitida});
  Exec("update kovra_nfe.nota_fiscal set forma_emissao = 9 where id_nota_fiscal = 2");
  EXPECT_TRUE(VerificaImpressaoBoletoTitulo(3));

  // The correspondent account comes before the title's and the bank's.
  Exec("update kovra_fin.titulo_receber set seq_conta_correspondente = 2 where sequencial_titulo_receber = 1");
  // Title 1 passed in the loop above. Pointing its correspondent account at account 2 is the only
  // change, and it brings the same refusal as title 4.
  EXPECT_FALSE(VerificaImpressaoBoletoTitulo(1));
  EXPECT_EQ(Shown(), QStringList{SemHomologacao("98765-0", "00001")});
}

TEST_F(BusinessChecks, SlipsOfANoteCheckEveryGroup) {
  EXPECT_TRUE(VerificaImpressaoBoletosNota(1));  // two titles, one group
  // A note without titles passes, whereas a single title that does not exist is refused in the
  // test above.
  EXPECT_TRUE(VerificaImpressaoBoletosNota(99));  // no titles
  EXPECT_TRUE(Shown().isEmpty());

  Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, "
       "codigo_banco, id_especie_cobranca, sequencial_nota_saida) values (5, 1, '1236', 2, 1, 2, 3)");
  Exec("insert into kovra_fin.relacionamento_titulo_receber values (5, 3)");
  // The new title 5 has species 2, which puts it in a group apart from the title the note already
  // had. Both groups are refused and both messages are expected, so the check must not stop at the
  // first refusal.
  EXPECT_FALSE(VerificaImpressaoBoletosNota(3));
  QStringList shown = Shown();
  // Sorted because the order in which the groups are visited is not part of what is checked.
  shown.sort();
  EXPECT_EQ(shown, (QStringList{SemHomologacao("98765-0", "00001"), SemHomologacao("98765-0", "00002")}));
}

TEST_F(BusinessChecks, OrderCategory) {
  struct Case {
    double category;
    bool expected;
    // Null means that the category is accepted or refused without a dialog; flags is then not
    // looked at.
    const char *text;
    int flags;
  };
  // Category 0 passes silently, while 99, which is not registered, is refused with a milder icon
  // than the disabled category 3.
  for (const Case &c : {Case{0, true, nullptr, 0}, Case{1, true, nullptr, 0},
                        Case{3, false, "Atenção! Esta categoria está desativada!", MB_ICONERROR},
                        Case{99, false, "Categoria não cadastrada!", MB_ICONEXCLAMATION}}) {
    // The recorded calls pile up over the rounds, so each case is measured against the count just
    // before it.
    const size_t before = dialogs.Calls().size();
    EXPECT_EQ(VerificaCategoriaPedidoAtiva(c.category), c.expected) << c.category;
    if (!c.text) {
      EXPECT_EQ(dialogs.Calls().size(), before) << c.category;
      // Without this, back() would read the dialog of an earlier case, or an empty list in the
      // first rounds.
      continue;
    }
    ASSERT_EQ(dialogs.Calls().size(), before + 1) << c.category;
    EXPECT_EQ(dialogs.Calls().back().Request.Text, QString::fromUtf8(c.text));
    EXPECT_EQ(dialogs.Calls().back().Request.Caption, QString::fromUtf8("Atenção"));
    EXPECT_EQ(dialogs.Calls().back().Request.Flags, c.flags);
  }
}

// An NF-e key of the plant: GO (52), December 2026, model 55, series 1, number 1234.
QString Chave(const QString &cnpj = "11222333000181", const QString &serie = "001") {
  // State, year and month take 6 digits, the issuer 14, the model 2, the series 3, the number 9,
  // and the emission type with its code 9: 43 in all. The arguments must keep their 14 and 3
  // digits, or every later field shifts.
  const QString first43 = "522612" + cnpj + "55" + serie + "000001234" + "112345678";
  // The check digit follows the modulo 11 rule with weights 2 to 9 from the right. For the default
  // key the sum is 512, the remainder by 11 is 6, and the digit is 11 - 6 = 5.
  return first43 + CalculaModulo11(first43, 9, false);
}

TEST(ValidaChaveAcesso, KeyAgainstTheTypedNote) {
  // The key carries 2612, so the November date differs in the month alone and the year still
  // matches.
  const TDateTime dezembro = EncodeDate(2026, 12, 10), novembro = EncodeDate(2026, 11, 10);
  const QString cabecalho = QString::fromUtf8("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n");
  const QString fecho = QString::fromUtf8("Por Favor Corrija a Informação e Tente Novamente!");
  QString wrongDigit = Chave();
  // Index 43 is the 44th and last character. Adding one modulo 10 always gives a different digit
  // and never a non-digit: 5 becomes 6, and 9 would become 0.
  wrongDigit[43] = QChar(u'0' + (wrongDigit[43].digitValue() + 1) % 10);
  struct Case {
    QString key, issuer, alternative;
    TDateTime date;
    int series;
    QString expected;
  };
  // A wrong length or check digit is reported alone, without heading or closing line. Differences
  // from the typed note are gathered instead: November with series 9 gives two lines between
  // cabecalho and fecho.
  const Case cases[] = {
      {Chave(), "11222333000181", "", dezembro, 1, ""},
      {Chave().left(43), "11222333000181", "", dezembro, 1, QString::fromUtf8("Chave de Acesso deve possuir 44 dígitos\r\n")},
      {wrongDigit, "11222333000181", "", dezembro, 1, QString::fromUtf8("Chave de Acesso Inválida!\r\n")},
      {Chave(), "", "", novembro, 9, ""},  // no issuer: only the digit is checked
      {Chave(), "11222333000181", "", novembro, 9,
       cabecalho + QString::fromUtf8("   Mês Inválido\r\n   Série inválida\r\n") + fecho},
      // the issuer in the key differs: reported only against an alternative number,
      // and never for the series 890 to 899
      {Chave("99888777000100"), "11222333000181", "", dezembro, 1, ""},
      {Chave("99888777000100"), "11222333000181", "55444333000122", dezembro, 1,
       cabecalho + QString::fromUtf8("   CNPJ/CPF inválido\r\n") + fecho},
      {Chave("99888777000100"), "11222333000181", "99888777000100", dezembro, 1, ""},
      {Chave("99888777000100", "890"), "11222333000181", "55444333000122", dezembro, 890, ""},
      {Chave("00012345678909"), "12345678909", "", dezembro, 1, ""},  // a CPF, padded to 14
  };
  for (const Case &c : cases) {
    // A non-empty start proves that the routine clears the text itself when the key is accepted.
    QString error = "left over";
    ValidaChaveAcesso(c.key, 52, c.issuer, c.date, 55, c.series, 1234, c.alternative, error);
    EXPECT_EQ(error, c.expected) << c.key.toStdString();
  }

  QString error;
  // State 35, year 2025, model 65 and number 1235 each differ from the key, while December and
  // series 1 agree, so exactly four lines are expected, in this order.
  ValidaChaveAcesso(Chave(), 35, "11222333000181", EncodeDate(2025, 12, 1), 65, 1, 1235, "", error);
  EXPECT_EQ(error, cabecalho +
                       QString::fromUtf8("   Estado inválido\r\n   Ano Inválido\r\n   Modelo inválido\r\n   Número inválido\r\n") +
                       fecho);

  QString letters = Chave();
  // Index 10 lies inside the issuer's number, which fills indexes 6 to 19. A letter there raises
  // an exception instead of filling error, so callers have to be ready for both outcomes.
  letters[10] = u'X';
  EXPECT_THROW(ValidaChaveAcesso(letters, 52, "11222333000181", dezembro, 55, 1, 1234, "", error), EConvertError);
}

TEST_F(BusinessChecks, CTeManifestRightOfTheSessionUser) {
  const QString refused = QString::fromUtf8(
      "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" sub-aba "
      "\"CTe\". Por Favor Verifique!");
  // The check takes no argument and judges the connected user, so the connection has to be changed
  // before each call.
  ConnectAs("supervisor");
  EXPECT_NO_THROW(VerificaPermissaoManifestarCTe());
  EXPECT_TRUE(Shown().isEmpty());

  for (const char *user : {"faturista", ""}) {  // a 0 right, and a login without an employee row
    ConnectAs(user);
    // The refusal shows its warning first and then raises EAbort, the exception that by convention
    // is not reported again, which leaves the user with one message.
    EXPECT_THROW(VerificaPermissaoManifestarCTe(), EAbort) << user;
    EXPECT_EQ(Shown(), QStringList{refused}) << user;
    EXPECT_EQ(dialogs.Calls().back().Request.Type, mtWarning);
  }
}

TEST_F(BusinessChecks, TruckWeighingOfALoadList) {
  const QString jaUsada = QString::fromUtf8("A Pesagem informada já está relacionada ao Romaneio: 1001. Verifique!\r\n");
  const QString antiga = QString::fromUtf8(
      "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\r\n");
  // Unlike the two texts above, this one ends without a line break.
  const QString categoria = QString::fromUtf8(
      "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!");
  // Weighing 5: created four days ago, cancelled and without tare.
  Exec("insert into kovra_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, tara, "
       "cancelado) values (5, 1, 1, trunc(oracle.sysdate()) - 4, 0, 1)");
  struct Case {
    double weighing, loadList;
    QString expected;
  };
  // The rows also fix how checks combine. Weighing 5 is four days old, cancelled and without tare,
  // yet yields only the age message, so age ends the check. Weighing 2 yields cancellation and
  // missing tare together.
  const Case cases[] = {
      {1, 1001, ""},  // the master and its child share the truck
      {1, 1002, ""},
      {1, 1003, jaUsada},
      {99, 1001, QString::fromUtf8("A Pesagem informada não está cadastrada!\r\n")},
      {3, 1003, antiga},
      {5, 1003, antiga},
      {2, 1003, QString::fromUtf8("Esta Pesagem está cancelada!\r\nEsta Pesagem não possui a tara informada!\r\n")},
      {4, 1003, categoria},
  };
  for (const Case &c : cases) {
    QString message = "left over";
    ValidaPesagemRomaneio(message, c.weighing, c.loadList);
    EXPECT_EQ(message, c.expected) << c.weighing << " " << c.loadList;
  }

  Exec("update kovra_ven.parametros set permite_pesagem_mult_romaneio = 1, desabilitar_pesagem_balancao = 1 "
       "where codigo_empresa = 1");
  // Weighings 1 and 4 were both refused for load list 1003 above; with the two switches on,
  // neither leaves a message.
  for (double weighing : {1, 4}) {
    QString message;
    ValidaPesagemRomaneio(message, weighing, 1003);
    EXPECT_EQ(message, "") << weighing;
  }
}

TEST_F(BusinessChecks, EntityCnpjIntegrationAndRegionLookups) {
  EXPECT_EQ(RetornaEntidadeAtiva(1), 1);
  // Entity 3 and entity 999 give the same 0, so the result does not tell a caller the reason.
  EXPECT_EQ(RetornaEntidadeAtiva(3), 0);
  EXPECT_EQ(RetornaEntidadeAtiva(999), 0);

  // Punctuation makes no difference. For 112223330001 the weighted sum 102 leaves 3 by 11, giving
  // 8, and with that 8 added the sum 120 leaves 10, giving 1: hence 81, and 82 below fails.
  EXPECT_TRUE(ValidaCNPJ("11.222.333/0001-81"));
  EXPECT_TRUE(ValidaCNPJ("11222333000181"));
  EXPECT_FALSE(ValidaCNPJ("11.222.333/0001-82"));
  EXPECT_FALSE(ValidaCNPJ("99.999.999/9999-99"));
  EXPECT_FALSE(ValidaCNPJ(""));

  EXPECT_TRUE(VerificaRecursoIntegracao("webhooks", "RECLASSIFICACAO"));
  EXPECT_FALSE(VerificaRecursoIntegracao("Estoque", "Saldo"));  // registered without an address
  EXPECT_FALSE(VerificaRecursoIntegracao("Webhooks", "Saldo"));

  // Two blanks and a state unknown to the rules lead to the same empty region as customer 9999,
  // not to an error.
  Exec("insert into kovra_fin.cliente (codigo_cliente, uf) values (1005, '  '), (1006, 'XX')");
  struct Case {
    double customer;
    const char *region;
  };
  // the destination a state's ICMS rules name is the state itself
  for (const Case &c : {Case{1001, "SP"}, Case{1004, "PA"}, Case{1005, ""}, Case{1006, ""}, Case{9999, ""}})
    EXPECT_EQ(RetornaRegiaoUFCliente(c.customer), c.region) << c.customer;
}

TEST_F(BusinessChecks, PackageLookupsOfPayablesAndReceivables) {
  // Counted from today because the expected release moves with the day the tests run; a fixed date
  // would soon stop matching.
  const TDateTime released = Date() + 3;
  EXPECT_EQ(VerificaLiberacaoVencimentoPagar("5501", "supervisor", 1, 2001, released), 1);
  // The release covers neither the day after its date nor, on the next line, another user.
  EXPECT_EQ(VerificaLiberacaoVencimentoPagar("5501", "supervisor", 1, 2001, released + 1), 0);
  EXPECT_EQ(VerificaLiberacaoVencimentoPagar("5501", "faturista", 1, 2001, released), 0);

  // The mask "00" pads instalment 2 to "02"; an empty mask leaves instalment 3 as it is.
  EXPECT_EQ(FormataNumeroTituloReceber("1234", "/", "00", 1, 2), "1234/02");
  EXPECT_EQ(FormataNumeroTituloReceber("1234", "-", "", 1, 3), "1234-3");
}

TEST_F(BusinessChecks, TaxAuthorityConsultationRules) {
  EXPECT_FALSE(VerificaEntidadeConsultaSefaz(4));  // ignores the check
  EXPECT_TRUE(VerificaEntidadeConsultaSefaz(1));
  // Ids 999 and 0 answer true like entity 1, so consulting is the default and an entity has to be
  // marked to escape it.
  EXPECT_TRUE(VerificaEntidadeConsultaSefaz(999));
  EXPECT_TRUE(VerificaEntidadeConsultaSefaz(0));

  // The plant (1) checks entities, orders, load lists and invoicing; the branch (2) nothing.
  struct Case {
    const char *context;
    double company, entity;
    bool expected;
  };
  // Entity 4 gets false although PEDIDO is on for company 1, so the entity's own exemption wins.
  // Contexts are matched with their case: "pedido" is refused where "PEDIDO" passes.
  for (const Case &c : {Case{"PEDIDO", 1, 4, false}, Case{"PEDIDO", 1, 0, true}, Case{"PEDIDO", 1, 1, true},
                        Case{"ENTIDADE", 1, 1, true}, Case{"ROMANEIO", 1, 1, true}, Case{"FATSAIDA", 1, 1, true},
                        Case{"EXPEDICAO", 1, 1, false}, Case{"OCORIGINACAO", 1, 0, false},
                        Case{"FATORIGINACAO", 1, 0, false}, Case{"pedido", 1, 1, false}, Case{"OUTRO", 1, 1, false},
                        Case{"PEDIDO", 0, 1, true},  // the session's company, 1 by default
                        Case{"PEDIDO", 2, 1, false}, Case{"PEDIDO", 7, 1, false}})
    EXPECT_EQ(VerificaConsultaSefaz(c.context, c.company, c.entity), c.expected)
        << c.context << " " << c.company << " " << c.entity;

  // Changes the company of the session behind the checks. Company 0 now stands for the branch, so
  // the call that gave true in the table gives false.
  database->Execute("select kovra.pkg_kovra.set_empresa(2) from dual");
  EXPECT_FALSE(VerificaConsultaSefaz("PEDIDO", 0, 1));
}

}  // namespace
