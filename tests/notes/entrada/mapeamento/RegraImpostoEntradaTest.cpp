// The automatic entry-tax rules as the mapping screens and the item screen read them, the
// rule viewer and the missing-rule dialog as the clerk sees them.
#include "TelaFixture.h"
#include "U_MsgRegraNaoLocalizada.h"
#include "U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "U_RegraImpostoEntrada.h"

#include <DBTables.h>
#include <StdCtrls.h>
#include <cxVGrid.h>

namespace {

// Inserts tax rules straight into the rule tables, calls the lookups with chosen keys and compares
// the identifier that comes back, so precedence shows as which number wins. The fixture's helpers
// cover ICMS; IPI and PIS/COFINS rules are inserted with plain SQL. A lookup without a match is
// expected to give a list holding a single 0. The last two tests drive modal forms: the handler is
// registered before the form is opened, and it has to close the form so that the opening call
// returns.
class RegraImpostoEntrada : public TelaFixture {
protected:
  // An ICMS rule of category 110901 from GO to GO; the columns given, the rest null.
  void ICMS(int id, const QString &colunas, const QString &valores) {
    // Both fragments are pasted in as SQL text, so the caller quotes its own strings and may pass
    // expressions such as current_date - 1. Columns and values must pair up in the same order.
    db.Exec(QString("insert into kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, "
                    "sequencial_categoria_entrada, uf_origem, uf_destino%1) values (%2, 110901, 'GO', 'GO'%3)")
                .arg(colunas.isEmpty() ? "" : ", " + colunas)
                .arg(id)
                .arg(valores.isEmpty() ? "" : ", " + valores));
  }
  // The identifier is the first element of the list, so the no-rule answer reads as 0.
  static double Regra(const TRetornaRegra &r) { return r.value(0).toDouble(); }
  // The default entry date is evaluated at each call, so validity is judged as of now unless a
  // test passes its own date.
  static TRetornaRegra BuscaICMS(double natureza, double enquadramento, double classificacao,
                                 const QDateTime &entrada = CurrentDateTime()) {
    return BuscaRegraImpostoEntradaICMS(110901, "GO", "GO", natureza, enquadramento, classificacao, entrada);
  }
};

}  // namespace

// One configuration column is both switch and date: null, or no configuration row at all, means
// off, and a value means on from that day.
TEST_F(RegraImpostoEntrada, TheSwitchIsTheConfigurationsStartDate) {
  struct Caso {
    const char *inicio;
    bool ligado;
    QDate data;
  };
  // A value with only month and year counts from the first of the month: "01/2020" gives 1 January
  // 2020. The off case expects a null date.
  for (const Caso &c : std::initializer_list<Caso>{{nullptr, false, {}},
                                                   {"15/03/2024", true, {2024, 3, 15}},
                                                   {"01/2020", true, {2020, 1, 1}}}) {
    db.Exec(QString("update kovra.config_kovra set inicio_imposto_entrada_auto = %1")
                .arg(c.inicio ? QString("'%1'").arg(c.inicio) : "null"));
    EXPECT_EQ(VerificaImpostoEntradaAutomatico(), c.ligado) << c.inicio;
    EXPECT_EQ(RetornaInicioImpostoEntradaAutomatico().toDate(), c.data) << c.inicio;
  }
  // With the row gone there is no column to read, and the answer must match the null case instead
  // of raising an error.
  db.Exec("delete from kovra.config_kovra");
  EXPECT_FALSE(VerificaImpostoEntradaAutomatico());
  EXPECT_TRUE(RetornaInicioImpostoEntradaAutomatico().isNull());
}

// All eight rules fit the same request, because 0 and null in a rule both mean "any". The order
// runs from nature, regime and classification together, through the three pairs, to nature alone,
// classification alone, regime alone and finally the generic rule.
TEST_F(RegraImpostoEntrada, TheMostSpecificICMSRuleWinsPriorityByPriority) {
  // nature 2, regime 1, classification 181001 at each of the eight priorities (rule 110900 + p)
  const char *const variantes[] = {"2, 1, 181001", "2, 1, null", "2, 0, 181001", "null, 1, 181001",
                                   "2, null, 0",   "0, 0, 181001", "0, 1, null", "null, null, null"};
  for (int p = 1; p <= 8; ++p)
    ICMS(110900 + p, "natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal",
         variantes[p - 1]);
  for (int p = 1; p <= 8; ++p) {
    // The winner is deleted after each check, which uncovers the next priority: 110901 answers
    // first, and once it is gone 110902 does, down to 110908. A wrong order would fail at the
    // priority where it departs.
    EXPECT_EQ(Regra(BuscaICMS(2, 1, 181001)), 110900 + p) << "priority " << p;
    db.Exec(QString("delete from kovra_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms = %1").arg(110900 + p));
  }
  EXPECT_EQ(BuscaICMS(2, 1, 181001), TRetornaRegra{0});
}

// Covers how a found rule is handed over column by column, how its validity dates are compared,
// and that state and category must match exactly.
TEST_F(RegraImpostoEntrada, ICMSEdgeCases) {
  ICMS(110911, "natureza_estabelecimento, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, "
               "aliquota_ad_rem_icms_ret_ant",
       "2, 1102, '015', 12, 1.5");
  ICMS(110912, "codigo_natureza_operacao", "2102");
  // nature 2 gets its own rule (priority 5 beats 8), nature 1 the generic one
  const TRetornaRegra fabricante = BuscaICMS(2, 0, 0);
  // An assertion that stops the test, because the indexed reads below need the full list and the
  // no-rule answer has only one element.
  ASSERT_EQ(fabricante.size(), 32);
  EXPECT_EQ(fabricante[riID].toDouble(), 110911);
  EXPECT_EQ(fabricante[riCFOP].toDouble(), 1102);
  EXPECT_EQ(fabricante[riCST].toString(), "015");
  EXPECT_EQ(fabricante[riAliquota].toDouble(), 12);
  // Two similar indexes are told apart here: riAdRemReten carries the 12 of the rate, riAdRemRet
  // the 1.5 stored in its own column.
  EXPECT_EQ(fabricante[riAdRemReten].toDouble(), 12);  // the rate itself for CST 015
  EXPECT_EQ(fabricante[riAdRemRet].toDouble(), 1.5);
  // A column left null in the rule arrives as null, not as 0, so a caller can tell "not set" from
  // a zero reduction.
  EXPECT_TRUE(fabricante[riReducao].isNull());
  EXPECT_EQ(Regra(BuscaICMS(1, 0, 0)), 110912);
  // validity by day: ended yesterday is gone; starting today at 15:00 holds for 08:00
  db.Exec("delete from kovra_fis.parametro_imp_ent_icms where id_parametro_imp_ent_icms in (110911, 110912)");
  // The two earlier rules had to be deleted first: 110912 has no dates and would have answered in
  // place of the expired one.
  ICMS(110913, "data_final", "current_date - 1");
  EXPECT_EQ(BuscaICMS(0, 0, 0), TRetornaRegra{0});
  ICMS(110914, "data_inicial", "current_date + interval '15 hours'");
  // The lookup time is seven hours before the rule's start on the same day, so comparing full
  // timestamps would find nothing. The expired 110913 is still in the table and must stay out.
  EXPECT_EQ(Regra(BuscaICMS(0, 0, 0, QDateTime(CurrentDate(), QTime(8, 0)))), 110914);
  // another state or category is no rule
  EXPECT_EQ(BuscaRegraImpostoEntradaICMS(110901, "SP", "GO", 0, 0, 0, CurrentDateTime()), TRetornaRegra{0});
  // Rule 110914 is still valid and leaves nature, regime and classification open, so the category
  // alone makes this lookup fail.
  EXPECT_EQ(BuscaRegraImpostoEntradaICMS(110902, "GO", "GO", 0, 0, 0, CurrentDateTime()), TRetornaRegra{0});
}

// In these two lookups the classification weighs more than the entity or regime: a rule written
// for another entity still applies when nothing closer exists.
TEST_F(RegraImpostoEntrada, IPIAndPisCofinsPriorities) {
  const QDateTime hoje = CurrentDateTime();
  // The rows overlap on purpose. For classification 181001, regime 2 and entity 9, both 110931 and
  // 110932 are candidates and the exact one must win; 181004 has no row of its own and falls to
  // 110934, though that names regime 1 and entity 5.
  db.Exec("insert into kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
          "id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) values "
          "(110921, 110901, 7, 181001, '00', 10), (110922, 110901, null, null, '03', 0);"
          "insert into kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
          "sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, id_classificacao_fiscal, "
          "codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) values "
          "(110931, 110901, null, null, 181001, '50', 1.65, 7.6), (110932, 110901, 2, 9, 181001, '70', 0, 0),"
          "(110933, 110901, null, 9, 181002, '73', 0, 0), (110934, 110901, 1, 5, null, '98', 0, 0)");
  // The lookups run while the list is being built, so all the results exist before the first
  // comparison.
  struct Caso {
    const char *nome;
    TRetornaRegra regra;
    double id;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           // the only rule of the classification is another entity's, and still applies
           {"IPI of entity 9, classification 181001", BuscaRegraImpostoEntradaIPI(110901, 181001, 9, hoje), 110921},
           {"IPI of another classification: the generic", BuscaRegraImpostoEntradaIPI(110901, 181003, 9, hoje), 110922},
           {"PIS/COFINS regime 0 entity 0 meets the null regime and entity",
            BuscaRegraImpostoEntradaPisCofins(110901, 181001, 0, 0, hoje), 110931},
           {"PIS/COFINS of its regime and entity", BuscaRegraImpostoEntradaPisCofins(110901, 181001, 2, 9, hoje), 110932},
           {"PIS/COFINS of the entity without regime", BuscaRegraImpostoEntradaPisCofins(110901, 181002, 1, 9, hoje),
            110933},
           {"PIS/COFINS generic classification, any regime and entity",
            BuscaRegraImpostoEntradaPisCofins(110901, 181004, 3, 8, hoje), 110934},
       })
    EXPECT_EQ(Regra(c.regra), c.id) << c.nome;
  const TRetornaRegra ipi = BuscaRegraImpostoEntradaIPI(110901, 181001, 7, hoje);
  ASSERT_EQ(ipi.size(), 14);
  EXPECT_EQ(ipi[rpCST].toString(), "00");
  EXPECT_EQ(ipi[rpAliquota].toDouble(), 10);
  const TRetornaRegra pis = BuscaRegraImpostoEntradaPisCofins(110901, 181001, 0, 0, hoje);
  ASSERT_EQ(pis.size(), 19);
  EXPECT_EQ(pis[rcCST].toString(), "50");
  EXPECT_EQ(pis[rcAliquotaPis].toDouble(), 1.65);
  EXPECT_EQ(pis[rcAliquotaCofins].toDouble(), 7.6);
  EXPECT_EQ(BuscaRegraImpostoEntradaIPI(110902, 181001, 7, hoje), TRetornaRegra{0});
}

// A read that fails must raise an error, since answering with the no-rule list would send the
// clerk looking for a rule that may well exist.
TEST_F(RegraImpostoEntrada, AFailingLookupIsAnErrorNamingTheTableNotAMissingRule) {
  db.Exec("revoke select on kovra_fis.parametro_imp_ent_ipi from kovra_user");
  try {
    BuscaRegraImpostoEntradaIPI(110901, 0, 0, CurrentDateTime());
    // Reached only if the lookup returns normally; it records the failure, as the catch block
    // would otherwise just be skipped.
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    // The comparison is case sensitive, so the message has to carry the schema and table in upper
    // case.
    EXPECT_TRUE(e.Message().contains("KOVRA_FIS.PARAMETRO_IMP_ENT_IPI")) << e.Message().toStdString();
  }
  // the clerk's role only reads the rules
  EXPECT_ANY_THROW(Visto("delete from kovra_fis.parametro_imp_ent_icms"));
}

TEST_F(RegraImpostoEntrada, TheViewerShowsTheThreeRulesItWasGiven) {
  ICMS(110941, "natureza_estabelecimento, id_classificacao_fiscal, codigo_natureza_operacao, "
               "codigo_situacao_tributaria, aliquota, aliquota_reducao, data_inicial, difal_forma_calculo",
       "3, 181001, 1102, '000', 12, 10, timestamp '2026-01-01 08:30', 'D'");
  db.Exec("insert into kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
          "id_entidade, codigo_situacao_tributaria, aliquota) values (110942, 102001, 5, '03', 0);"
          "insert into kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
          "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
          "values (110943, 102001, '50', 1.65, 7.6)");
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto *viewer = RegrasImpostoEntrada();
  // Collects the visible rows by caption. Reading a caption that is not there yields an empty
  // string, and of two rows with the same caption the later one is kept.
  auto linhas = [](TcxDBVerticalGrid *g) {
    std::map<QString, QString> l;
    for (TcxDBEditorRow *r : g->VisibleRows()) l[r->Caption()] = g->RowText(r);
    return l;
  };
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](TForm &f) {
    auto icms = linhas(viewer->vgICMS), ipi = linhas(viewer->vgIPI), pis = linhas(viewer->vgPISCOFINS);
    // Stored codes must appear as the clerk reads them: nature 3 as its description,
    // classification 181001 as its NCM code, the rate with four decimals and the reduction with
    // two.
    EXPECT_EQ(icms["Código Regra"], "110941");
    EXPECT_EQ(icms["Natureza"], "Operador Logístico");
    EXPECT_EQ(icms["NCM"], "02010001");
    EXPECT_EQ(icms["Alíquota"], "12,0000");
    EXPECT_EQ(icms["Redução"], "10,00");
    EXPECT_EQ(icms["Data Inicial"], "01/01/2026 08:30");
    EXPECT_EQ(icms["Forma Cálculo"], "Base Dupla (Por Dentro)");
    // The inserted rule sets neither this column nor the reduction reason, yet both rows show a
    // text instead of a blank.
    EXPECT_EQ(icms["Monofásico"], "Não");
    EXPECT_EQ(icms["Motivo Redução ad rem"], "Outros");
    EXPECT_EQ(ipi["Categoria"], "COMPRA DE MERCADORIAS (LIVROS FISCAIS)");
    EXPECT_EQ(ipi["Razão Social"], "AGROPECUARIA SERRA AZUL LTDA");
    EXPECT_EQ(pis["Enquadramento"], "");
    EXPECT_EQ(pis["Alíquota COFINS"], "7,60");
    Grab(&f, "regras-imposto-entrada");
    EXPECT_EQ(TextosCortados(f.Widget()), QStringList());
    Clica(viewer->B_Sair);
  });
  // The identifiers go in the order ICMS, IPI, PIS/COFINS; each grid loads its own rule, so the
  // three may belong to different categories, as here.
  viewer->ChamaTela(110941, 110942, 110943);
  // an item mapped without rules: three empty grids
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](TForm &) {
    for (TcxDBVerticalGrid *g : {viewer->vgICMS, viewer->vgIPI, viewer->vgPISCOFINS}) {
      EXPECT_TRUE(g->DataSet()->IsEmpty());
      EXPECT_EQ(linhas(g)["Código Regra"], "");
    }
    Clica(viewer->B_Sair);
  });
  viewer->ChamaTela(0, 0, 0);
  EXPECT_EQ(RegrasImpostoEntrada(), viewer);  // one instance serves every call
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("; ").toStdString();
}

// Each flag given to ChamaTela says that the rule of that tax is missing and decides whether its
// group is shown.
TEST_F(RegraImpostoEntrada, TheMissingRuleDialogShowsOnlyTheMissingRules) {
  auto item = std::make_unique<TQuery>(nullptr);
  item->SetDatabaseName("Data_Base");
  item->SQL()->SetText("select 103 codigo_material, 'PICANHA BOVINA' nome_material, '02010001' codigo_ncm from dual");
  item->Open();
  auto nota = std::make_unique<TQuery>(nullptr);
  nota->SetDatabaseName("Data_Base");
  struct Caso {
    int natureza, enquadramento;
    bool icms, ipi, pis;
    const char *natureza_, *enquadramentoICMS, *enquadramentoPIS;
  };
  // The same regime number is described differently per tax: 2 is blank under ICMS and "Simples
  // Nacional" under PIS/COFINS. The first case also expects the ICMS nature filled in although
  // that group is hidden.
  for (const Caso &c : std::initializer_list<Caso>{{1, 2, false, false, true, "Distribuidor", "", "Simples Nacional"},
                                                   {5, 1, true, true, false, "", "Consumidor", ""},
                                                   {4, 0, true, false, true, "Importador", "", ""}}) {
    // The query is reused for each case, so it is closed before its SQL is replaced.
    nota->Close();
    nota->SQL()->SetText(QString("select 102001 sequencial_categoria_entrada, 'COMPRA' nome_categoria, "
                                 "current_date data_entrada, 'SP' uf_cliente_fornecedor, 'GO' uf_empresa, %1 "
                                 "natureza_estabelecimento, %2 enquadramento, 100001 codigo_fornecedor, "
                                 "'AGROPECUARIA SERRA AZUL LTDA' razao_social_fornecedor from dual")
                             .arg(c.natureza)
                             .arg(c.enquadramento));
    nota->Open();
    // The form works on the two queries, which stay owned by the test. It is destroyed at the end
    // of each pass, before the note query is closed and reopened.
    TScopedForm<TF_MsgRegraNaoLocalizada> msg(new TF_MsgRegraNaoLocalizada(nullptr, item.get(), nota.get()));
    msg->AfterConstruction();
    dialogs.OnModal("F_MsgRegraNaoLocalizada", [&](TForm &f) {
      EXPECT_EQ(msg->gbICMS->Visible(), c.icms);
      EXPECT_EQ(msg->gbIPI->Visible(), c.ipi);
      EXPECT_EQ(msg->gbPISCOFINS->Visible(), c.pis);
      EXPECT_EQ(msg->edtNaturezaICMS->Text(), c.natureza_);
      EXPECT_EQ(msg->edtEnquadramentoICMS->Text(), c.enquadramentoICMS);
      EXPECT_EQ(msg->edtEnquadramentoPISCOFINS->Text(), c.enquadramentoPIS);
      // The item row is the same in all cases, so its name and the screenshot are checked once.
      if (c.natureza == 1) {
        EXPECT_EQ(static_cast<TDBEdit *>(f.FindComponent("edtNomeMaterial"))->Text(), "PICANHA BOVINA");
        Grab(&f, "regra-imposto-nao-localizada");
        EXPECT_EQ(TextosCortados(f.Widget()), QStringList());
      }
      msg->btnOK->Click();
    });
    msg->ChamaTela(c.icms, c.ipi, c.pis);
  }
}
