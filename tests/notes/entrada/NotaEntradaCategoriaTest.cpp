// What a category decides about the incoming-invoice header, read from the categories of the
// demo: the tied document, the locked totals of a fixed-asset credit, and transport.
#include "TelaFixture.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Categoria_Regras.h"

#include <DBTables.h>

namespace {

class NotaEntradaCategoria : public TelaFixture {
protected:
  // The category's row and the model a new note takes from it.
  static std::pair<TCategoriaEntrada, QString> Le(double categoria) {
    auto q = NovaConsulta("SELECT T.*, EF.CODIGO CODIGO_MODELO FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
                          "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD EF ON EF.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
                          "WHERE T.CATEGORIA = :CATEGORIA");
    q->ParamByName("CATEGORIA")->SetAsFloat(categoria);
    q->Open();
    EXPECT_FALSE(q->IsEmpty()) << categoria;
    return {CategoriaEntradaDe(*q), q->FieldByName("CODIGO_MODELO")->AsString()};
  }
};

const TMostra sim = true, nao = false, mantem = std::nullopt;

}  // namespace

TEST_F(NotaEntradaCategoria, TheTiedDocumentFollowsItsPrecedence) {
  struct Caso {
    double categoria;
    const char *quando;
    TMostra boletim, regraFinanceira, ordemCompra, abastecimento, contrato, cartaFrete, animais;
    int solicitaBoletim, exigeAbastecimento;
    std::optional<int> contratoAtivo;
  };
  const std::vector<Caso> casos = {
      {100001, "goods: a purchase order", nao, nao, sim, nao, nao, mantem, nao, 0, 0, 0},
      {100010, "a return with reports", sim, nao, nao, nao, mantem, mantem, nao, 1, 0, std::nullopt},
      {100011, "reports asked for, cattle orders win", nao, nao, nao, nao, mantem, mantem, sim, 0, 0, std::nullopt},
      {100015, "a supply order", nao, nao, nao, sim, mantem, mantem, nao, 0, 1, std::nullopt},
      {100012, "an expense contract hides every other", nao, nao, nao, nao, sim, nao, nao, 0, 0, 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(c.categoria);
    const TDecisaoCategoriaEntrada d = DecideCategoriaEntrada(categoria, {modelo, CurrentDate(), QVariant()});
    EXPECT_EQ(d.boletimOcorrencia, c.boletim);
    EXPECT_EQ(d.regraFinanceira, c.regraFinanceira);
    EXPECT_EQ(d.ordemCompra, c.ordemCompra);
    EXPECT_EQ(d.ordemAbastecimento, c.abastecimento);
    EXPECT_EQ(d.contratoDespesa, c.contrato);
    EXPECT_EQ(d.cartaFrete, c.cartaFrete);
    EXPECT_EQ(d.ordemCompraAnimais, c.animais);
    EXPECT_EQ(d.solicitaBoletimOcorrencia, c.solicitaBoletim);
    EXPECT_EQ(d.exigeOrdemAbastecimento, c.exigeAbastecimento);
    EXPECT_EQ(d.contratoDespesaAtivo, c.contratoAtivo);
  }
}

TEST_F(NotaEntradaCategoria, AReturnsFinancialRuleStartsOnItsDay) {
  const QDate hoje = CurrentDate();
  struct Caso {
    const char *quando;
    QVariant inicio;
    bool regra;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           {"no start configured", QVariant(), false},
           {"an empty start", QVariant(QString()), false},
           {"started today", QVariant(QDateTime(hoje, QTime(0, 0))), true},
           {"starts tomorrow", QVariant(QDateTime(hoje.addDays(1), QTime(0, 0))), false}}) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(100010);
    EXPECT_EQ(DecideCategoriaEntrada(categoria, {modelo, hoje, c.inicio}).regraFinanceira, TMostra(c.regra));
  }
}

TEST_F(NotaEntradaCategoria, TotalsAndTransport) {
  struct Caso {
    double categoria;
    const char *modelo;  // null: the category's own
    const char *quando;
    bool totaisLivres, transporte, volumes, painel, modalidades;
    TMostra controles;
  };
  const std::vector<Caso> casos = {
      {100001, nullptr, "goods: nothing of transport", true, false, false, false, false, mantem},
      {100007, nullptr, "a fixed-asset credit locks the totals", false, false, false, false, false, mantem},
      {100004, nullptr, "a CT-e carries transport", true, true, false, false, true, sim},
      {100014, nullptr, "an import carries its volumes", true, true, true, false, true, sim},
      {100001, "63", "a transport model typed on goods", true, true, false, false, true, sim},
      {100004, "01", "a freight note without a transport model: panel, no carrier", true, false, false, true, true, nao},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(c.categoria);
    const TDecisaoCategoriaEntrada d =
        DecideCategoriaEntrada(categoria, {c.modelo ? QString(c.modelo) : modelo, CurrentDate(), QVariant()});
    EXPECT_EQ(d.totaisLivres, c.totaisLivres);
    EXPECT_EQ(d.transporte, c.transporte);
    EXPECT_EQ(d.quantidadeVolumes, c.volumes);
    EXPECT_EQ(d.painelTransporte, c.painel);
    EXPECT_EQ(d.modalidadesFrete, c.modalidades);
    EXPECT_EQ(d.controlesTransporte, c.controles);
  }
}
