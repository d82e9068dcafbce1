// The tax lookups and the ICMS of an incoming item, against the reference database
// (tax situations, natures of operation, fuels, and incoming note 1: products of
// 100.00 with a discount of 10.00 over items of 33.33, 33.33 and 33.34, the first two
// already holding their shares of 3.33).
#include "RoutinesFixture.h"
#include "SysUtils.h"
#include "U_KOVRA.h"

namespace {

class TaxRoutines : public RoutinesFixture {};

TEST_F(TaxRoutines, DiefOperationOfANature) {
  struct Case {
    const char *types;
    double nature, tax;
    QVariant expected;
  };
  // The first argument goes in as a list of quoted letters, so one call can cover several types.
  // The same nature 1403 under 'E' gives 11 with a tax of 10 and 12 with a tax of 0, so both the
  // nature and the tax take part in the choice.
  for (const Case &c : {Case{"'E'", 1403, 10, "11"}, Case{"'E'", 1403, 0, "12"}, Case{"'E','S'", 5405, 0, "32"},
                        Case{"'S'", 1403, 10, QVariant()}, Case{"'S'", 5101, 10, QVariant()}}) {
    // The variable starts filled, so the null cases pass only if the routine clears it when
    // nothing matches.
    QVariant operation = "left over";
    RetornaOperacaoStDief(c.types, operation, c.nature, c.tax);
    // Nullness is compared before the text, because a null QVariant also reads as empty text and
    // toString alone would not tell the two apart.
    EXPECT_EQ(operation.isNull(), c.expected.isNull()) << c.nature;
    if (!c.expected.isNull()) {
      EXPECT_EQ(operation.toString(), c.expected.toString()) << c.nature;
    }
  }
}

TEST_F(TaxRoutines, SingleStageTaxationOfFuels) {
  // These three rows carry the single-stage flag and must still answer false below. The flag alone
  // does not decide: 061 is true while 61 and 099 are false.
  Exec("insert into kovra_fis.situacao_tributaria (codigo_situacao_tributaria, tributacao_monofasica) values "
       "('61', 1), ('099', 1), ('0AB', 1)");
  struct Case {
    const char *code;
    bool expected;
  };
  for (const Case &c : {Case{"061", true}, Case{"002", true}, Case{"015", true}, Case{"053", true},
                        Case{"000", false},  // no single-stage row
                        Case{"61", false}, Case{"099", false}, Case{"0AB", false}})
    EXPECT_EQ(VerificaCSTMonofasico(c.code), c.expected) << c.code;

  EXPECT_EQ(RetornaTributacaoMonofasicaProduto("P", 6), 1);  // diesel
  EXPECT_EQ(RetornaTributacaoMonofasicaProduto("P", 1), 0);
}

TEST_F(TaxRoutines, ProductLookups) {
  EXPECT_EQ(RetornaUnidadeTributavel(6), "L");
  EXPECT_EQ(RetornaUnidadeTributavel(1), "KG");
  EXPECT_EQ(RetornaUnidadeTributavel(99), "");

  EXPECT_EQ(VerificaSomaIPIBaseICMS("1001", 2, 1001), 1);  // sale for use and consumption
  EXPECT_EQ(VerificaSomaIPIBaseICMS("1001", 1, 1001), 0);
  EXPECT_EQ(VerificaSomaIPIBaseICMS("XXXX", 2, 1001), 0);

  struct Case {
    double material;
    TDateTime date;
    double adRem, blend;
  };
  // The rate depends on the date: 0.9456 still holds on 31 January 2024, 1.0635 applies on 1
  // March, and in January 2022 there is none yet. Material 101 has none even on a date when 201
  // does.
  for (const Case &c : {Case{201, EncodeDate(2023, 6, 1), 0.9456, 14}, Case{201, EncodeDate(2024, 1, 31), 0.9456, 14},
                        Case{201, EncodeDate(2024, 3, 1), 1.0635, 14}, Case{201, EncodeDate(2022, 1, 1), 0, 0},
                        Case{101, EncodeDate(2024, 3, 1), 0, 0}}) {
    // Starting at -1 shows that the zeros expected without a rate are written by the routine and
    // not left from before.
    double adRem = -1, blend = -1;
    RetornaAdRemICMSCombustivel(adRem, blend, c.material, c.date);
    EXPECT_DOUBLE_EQ(adRem, c.adRem) << c.material << " " << FormatDateTime("dd/mm/yyyy", c.date).toStdString();
    EXPECT_DOUBLE_EQ(blend, c.blend) << c.material << " " << FormatDateTime("dd/mm/yyyy", c.date).toStdString();
  }
}

// The arguments of CalculaICMSItemEntrada in their order, with the usual values.
struct Icms {
  // The cases set these fields with designated initializers, which C++ accepts only in declaration
  // order, so moving a field breaks the tables below. What a case does not name keeps its usual
  // value: a taxed item of 100 at 18 %.
  double A = 18, R = 0, B = 0, DN = 0, VM = 100, TN = 100, EN = 0, FR = 0, IPI = 0;
  int TT = 1, residuo = 0;
  // These three are results. They start at -1, so one that the routine leaves alone stays visible,
  // as V does in the case that does not ask for the value.
  double D = -1, E = -1, V = -1;
  int atualizaBase = 1, calculaValor = 1;
  double nota = 1, item = 3;
  int naoConsideraDesconto = 0, transferencia = 0;
  double diferido = 0, DI = 0;
  int modalidade = 0;
  double pauta = 0;
};

// Takes the arguments by reference because the routine writes its results back into A, R, B, D, E
// and V, which Check then reads.
void Calcula(Icms &x) {
  CalculaICMSItemEntrada(x.A, x.R, x.B, x.DN, x.VM, x.TN, x.EN, x.FR, x.IPI, x.TT, x.residuo, x.D, x.E, x.V,
                         x.atualizaBase, x.calculaValor, x.nota, x.item, x.naoConsideraDesconto, x.transferencia,
                         x.diferido, x.DI, x.modalidade, x.pauta);
}

struct IcmsCase {
  const char *name;
  Icms in;
  // Expected results, filled by position after the inputs: rate, reduction, base, discount share,
  // expenses share and tax.
  double A, R, B, D, E, V;
};

// Works on a copy, so the case's table entry stays as written. The tolerance of 1e-9 is far below
// a cent, which keeps 12.0006 distinct from 12.00.
void Check(const IcmsCase &c) {
  Icms x = c.in;
  Calcula(x);
  EXPECT_NEAR(x.A, c.A, 1e-9) << c.name;
  EXPECT_NEAR(x.R, c.R, 1e-9) << c.name;
  EXPECT_NEAR(x.B, c.B, 1e-9) << c.name;
  EXPECT_NEAR(x.D, c.D, 1e-9) << c.name;
  EXPECT_NEAR(x.E, c.E, 1e-9) << c.name;
  EXPECT_NEAR(x.V, c.V, 1e-9) << c.name;
}

TEST_F(TaxRoutines, IcmsOfAnIncomingItem) {
  // Shares are proportional to goods value and rounded to cents: 10 × 33.34 / 100 gives 3.33, the
  // base is 33.34 − 3.33 = 30.01 and the tax 5.4018 becomes 5.40. Expenses work alike: 5 × 50 /
  // 100 = 2.5, so the base is 50 + 2.5 + 7 + 3 = 62.5. Deferral comes after rounding: 18 × (1 −
  // 0.3333) = 12.0006. In a transfer the given base of 200 is used as it is, and the reduction of
  // 5 is returned without lowering it.
  const IcmsCase cases[] = {
      {"taxed", {}, 18, 0, 100, 0, 0, 18},
      {"reduced base", {.R = 10}, 18, 10, 90, 0, 0, 16.2},
      {"deferred part, not rounded again", {.diferido = 33.33}, 18, 0, 100, 0, 0, 12.0006},
      {"freight, IPI and expenses in the base", {.VM = 50, .EN = 5, .FR = 7, .IPI = 3}, 18, 0, 62.5, 0, 2.5, 11.25},
      {"discount share off the base", {.DN = 10, .VM = 33.34}, 18, 0, 30.01, 3.33, 0, 5.40},
      {"discount share kept in the base", {.DN = 10, .VM = 33.34, .naoConsideraDesconto = 1}, 18, 0, 33.34, 3.33, 0,
       6.0},
      {"the item's own discount is added back", {.VM = 90, .DI = 10}, 18, 0, 100, 0, 0, 18},
      {"list price", {.A = 10, .VM = 120, .modalidade = 1, .pauta = 150}, 10, 0, 150, 0, 0, 15},
      {"list price of 0", {.A = 10, .VM = 120, .modalidade = 1, .pauta = 0}, 10, 0, 120, 0, 0, 12},
      {"base kept", {.B = 50, .atualizaBase = 0}, 18, 0, 50, 0, 0, 9},
      {"base recomputed", {.B = 50}, 18, 0, 100, 0, 0, 18},
      {"value not asked for", {.calculaValor = 0}, 18, 0, 100, 0, 0, -1},
      {"no goods value", {.VM = 0}, 18, 0, 0, 0, 0, 0},
      {"not taxed", {.R = 10, .FR = 10, .TT = 2}, 0, 0, 110, 0, 0, 0},
      {"not taxed, base kept", {.B = 80, .TT = 2, .atualizaBase = 0}, 0, 0, 80, 0, 0, 0},
      {"transfer: the given base and rate", {.A = 12, .R = 5, .B = 200, .VM = 50, .TT = 3, .transferencia = 1}, 12, 5,
       200, 0, 0, 24},
      {"transfer, deferred", {.A = 12, .B = 200, .TT = 3, .transferencia = 1, .diferido = 50}, 12, 0, 200, 0, 0, 12},
      {"rate 0", {.A = 0}, 0, 0, 100, 0, 0, 0},
      {"rate 100 %", {.A = 100}, 100, 0, 100, 0, 0, 100},
      {"reduction 100 %", {.R = 100}, 18, 100, 0, 0, 0, 0},
      {"deferral 100 %", {.diferido = 100}, 18, 0, 100, 0, 0, 0},
      {"a note without total and nothing to share", {.TN = 0}, 18, 0, 100, 0, 0, 18},
      // 8.75 × 11.6 % is 1.015, a double just below it: the decimal half goes to the even cent
      {"a half cent of tax", {.A = 11.6, .B = 8.75, .atualizaBase = 0}, 11.6, 0, 8.75, 0, 0, 1.02},
  };
  for (const IcmsCase &c : cases) Check(c);
}

TEST_F(TaxRoutines, IcmsRoundingResidueGoesToTheLargestItem) {
  // With the residue asked for, item 3 takes what the others leave: 10 − 3.33 − 3.33 = 3.34, so
  // its base is exactly 30.00. Item 1 is not the largest and stays at 3.33. In the note of one
  // item the share also stays at 3.33, for a base of 30.01.
  const IcmsCase cases[] = {
      {"largest item takes the residue", {.DN = 10, .VM = 33.34, .residuo = 1, .item = 3}, 18, 0, 30, 3.34, 0, 5.4},
      {"another item keeps its share", {.DN = 10, .VM = 33.33, .residuo = 1, .item = 1}, 18, 0, 30, 3.33, 0, 5.4},
      {"a note of one item", {.DN = 10, .VM = 33.34, .residuo = 1, .nota = 2, .item = 4}, 18, 0, 30.01, 3.33, 0, 5.4},
  };
  for (const IcmsCase &c : cases) Check(c);

  // Both the discount and the expenses carry a residue.
  Exec("update kovra_mat.item_entrada set despesas_acessorias = 0.33 where sequencial_item_entrada in (1, 2)");
  // Expenses of 1 leave 1 − 0.33 − 0.33 = 0.34 for item 3, which is why the other two rows were
  // filled first. The base is 33.34 − 3.34 + 0.34 = 30.34, and 18 % of it rounds to 5.46.
  Check({"discount and expenses", {.DN = 10, .VM = 33.34, .EN = 1, .residuo = 1, .item = 3}, 18, 0, 30.34, 3.34, 0.34,
         5.46});
}

TEST_F(TaxRoutines, IcmsContainedInTheBaseInParaguay) {
  Exec("update kovra.config_kovra set codigo_pais_empresa = 5860");
  // Note 1 is in the national currency (index 1): whole units.
  Check({"national currency", {.A = 10, .B = 110, .atualizaBase = 0}, 10, 0, 100, 0, 0, 10});
  // The total of 110.5 goes to the even 110, which splits into 100 and 10. Rounded up to 111 it
  // would give a base of 101.
  Check({"national currency, base rounded half to even", {.A = 10, .B = 110.5, .atualizaBase = 0}, 10, 0, 100, 0, 0,
         10});
  Check({"rate 0", {.A = 0, .B = 110.4, .atualizaBase = 0}, 0, 0, 110, 0, 0, 0});
  Exec("update kovra_mat.nota_entrada set codigo_indice = 2 where sequencial_nota_entrada = 1");
  // Here the cents are kept: 110.50 contains a tax of 10.05, and the base is the remaining 100.45.
  Check({"other currency: cents", {.A = 10, .B = 110.5, .atualizaBase = 0}, 10, 0, 100.45, 0, 0, 10.05});
}

TEST_F(TaxRoutines, IcmsOfANoteWithoutTotalIsRefusedWithAMessage) {
  // A share is divided by the note's total, so a discount or an expense over a total of 0 has no
  // answer. The same total with nothing to share is accepted in the table above.
  for (Icms x : {Icms{.DN = 5, .TN = 0}, Icms{.TN = 0, .EN = 5}}) {
    try {
      Calcula(x);
      ADD_FAILURE() << "no error for a note total of zero";
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().contains("total de produtos")) << e.Message().toStdString();
    }
  }
}

// The sale's CFOP from its rule's by the destination (1 inside the state, 2 another, 3 abroad):
// every result is a CFOP of the official table.
TEST_F(TaxRoutines, TheSalesCfopFollowsTheDestination) {
  struct Case {
    const char *cfop;
    int destino;
    bool naoContribuinte, consumidorFinal;
    const char *esperado;
  };
  // The first digit usually follows the destination, but 5405 going to another state becomes 6404,
  // and 6404 inside the state returns to 5405. With both flags set the rest of the code changes
  // too: 5101 gives 6107 and 5405 gives 6108.
  for (const Case &c : {Case{"5101", 2, false, false, "6101"}, Case{"5401", 2, false, false, "6401"},
                        Case{"5403", 2, false, false, "6403"}, Case{"5405", 2, false, false, "6404"},
                        Case{"6404", 1, false, false, "5405"}, Case{"5405", 1, false, false, "5405"},
                        Case{"5101", 2, true, true, "6107"}, Case{"5405", 2, true, true, "6108"},
                        Case{"5401", 3, false, false, "7101"}})
    EXPECT_EQ(testDb.Scalar(QString("select kovra_fis.cfop_operacao('%1', %2, %3, %4)")
                                .arg(c.cfop)
                                .arg(c.destino)
                                .arg(c.naoContribuinte ? "true" : "false", c.consumidorFinal ? "true" : "false")),
              c.esperado)
        << c.cfop << " destino " << c.destino;
}

}  // namespace
