// The item's values and its unit cost for average costing, over the chain of complementary
// notes; and the note discount's edit on the header.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoCusto.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

#include <optional>

namespace {

// One step of the walk through the notes. CliFor holds the client when Devolucao is not 0 and the
// supplier otherwise, so the two fields have to be filled together.
struct TNotaCadeia {
  double Nota = 0, Empresa = 0, CliFor = 0;
  int Devolucao = 0;
};

// The note that complements the given one (Complemento) or the one it complements.
std::optional<TNotaCadeia> NotaLigada(bool Complemento, const TNotaCadeia &n) {
  // NE is the given note and NE2 the one returned, in both directions; what changes is which of
  // them carries the NOTA_COMPLEMENTO and SERIE_COMPLEMENTO that must match the other's number and
  // series.
  const QString ligacao = Complemento ? "NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE"
                                      : "NE.NOTA_COMPLEMENTO = NE2.NOTA_ENTRADA AND NE.SERIE_COMPLEMENTO = NE2.SERIE";
  // Number and series alone could match a note of another party, so the supplier or client must
  // match too; :D, from the given note, picks which of the two columns of NE2 is compared. When
  // several notes fit, the one with the lowest SEQUENCIAL_NOTA_ENTRADA is followed.
  auto q = NovaConsulta(
      "SELECT NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NVL(C.DEVOLUCAO, 0) DEVOLUCAO,\n"
      "  CASE WHEN NVL(C.DEVOLUCAO, 0) = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END COD_CLI_FOR\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA NE JOIN KOVRA_MAT.NOTA_ENTRADA NE2 ON " + ligacao + "\n"
      "  LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CATEGORIA = NE2.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :N AND NE.CODIGO_EMPRESA = :E\n"
      "  AND (CASE WHEN :D = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END) = :CF\n"
      "ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA",
      {{"N", n.Nota}, {"E", n.Empresa}, {"D", n.Devolucao}, {"CF", n.CliFor}});
  q->Open();
  if (q->IsEmpty()) return std::nullopt;
  // Devolucao and CliFor are those of the note found, not of the one asked about, so the next step
  // compares by that note's own category.
  return TNotaCadeia{q->Fields(0)->AsFloat(), q->Fields(1)->AsFloat(), q->FieldByName("COD_CLI_FOR")->AsFloat(),
                     q->FieldByName("DEVOLUCAO")->AsInteger()};
}

// Reads by field name from two sources: the query on another note's item and the item being
// edited. Both must offer the same names, which is why that query aliases the header columns to
// TOTAL_PRODUTOS_NOTA, DESCONTOS_NOTA and DESPESAS_ACESSORIAS_NOTA.
TCustoItem LeCusto(TDataSet *d) {
  auto v = [d](const char *c) { return d->FieldByName(c)->AsFloat(); };
  auto b = [d](const char *c) { return d->FieldByName(c)->AsInteger() == 1; };
  TCustoItem i;
  i.ValorMercadoria = v("VALOR_MERCADORIA");
  i.ValorDescontoItem = v("VALOR_DESCONTO_ITEM");
  i.ValorIPI = v("VALOR_IPI");
  i.ValorFrete = v("VALOR_FRETE");
  i.TotalProdutosNota = v("TOTAL_PRODUTOS_NOTA");
  i.DescontosNota = v("DESCONTOS_NOTA");
  i.DespesasNota = v("DESPESAS_ACESSORIAS_NOTA");
  i.AliquotaIPI = v("IPI");
  i.AliquotaICMS = v("ICMS");
  i.ReducaoICMS = v("REDUCAO_ICMS");
  i.ValorPis = v("VALOR_PIS_NFE");
  i.ValorCofins = v("VALOR_COFINS_NFE");
  i.ValorICMSST = v("VALOR_ICMS_ST");
  i.ValorICMSSTRetido = v("VALOR_ICMS_ST_RETIDO");
  i.ValorDifal = v("VALOR_DIFERENCIAL_ALIQUOTA");
  i.CreditaIPI = b("CREDITA_IPI");
  i.CreditaICMS = b("CREDITA_ICMS");
  i.CreditaPis = b("CREDITA_PIS");
  i.CreditaCofins = b("CREDITA_COFINS");
  i.CreditaICMSST = b("CREDITA_ICMS_ST");
  i.CreditaDifal = b("CREDITA_DIFERENCIAL_ALIQUOTA");
  return i;
}

}  // namespace

double TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ValorTotalItemAtual() const {
  return ValorTotalItem(Item("VALOR_MERCADORIA")->AsFloat(), Item("VALOR_IPI")->AsFloat(), Item("VALOR_ICMS_ST")->AsFloat());
}

// Goods value from quantity, unit price and discount; a percentage other than 0 wins over the
// discount value. With 4 units at 25.00 the gross is 100.00; 10% leaves 90.00, and without a
// percentage a discount of 15.00 leaves 85.00.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Valor_Total_Item() {
  const double bruto = Redonda(Item("QUANTIDADE_CONVERSAO")->AsFloat() * Item("VALOR_UNITARIO_ITEM")->AsFloat(), 2);
  if (Item("VALOR_DESCONTO_ITEM")->AsFloat() > bruto) {
    MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.", mtWarning, {mbOK});
    // The refused discount is zeroed before it is read again below, so the goods value then comes
    // out without it.
    Item("VALOR_DESCONTO_ITEM")->SetAsFloat(0);
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  }
  const double percentual = Item("PERCENTUAL_DESCONTO_ITEM")->AsFloat();
  const double desconto = percentual != 0 ? bruto * percentual / 100 : Item("VALOR_DESCONTO_ITEM")->AsFloat();
  // A gross of 0 (no quantity or no price yet) keeps a goods value that was typed, from which
  // Valor_Unitario_Item can work out the price.
  if (bruto != 0) Item("VALOR_MERCADORIA")->SetAsFloat(bruto - desconto);
}

// The way back from Valor_Total_Item: finds the unit price from the goods value, and leaves a
// price already above 0 alone. With 4 units and goods of 90.00, a discount value of 10.00 gives
// (10 + 90) / 4 = 25.00, and a discount of 10% gives 90 / 0.9 / 4 = 25.00.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Valor_Unitario_Item() {
  const double mercadoria = Item("VALOR_MERCADORIA")->AsFloat(), quantidade = Item("QUANTIDADE_CONVERSAO")->AsFloat();
  if (mercadoria <= 0 || Item("VALOR_UNITARIO_ITEM")->AsFloat() > 0 || quantidade == 0) return;
  const double percentual = Item("PERCENTUAL_DESCONTO_ITEM")->AsFloat();
  Item("VALOR_UNITARIO_ITEM")
      ->SetAsFloat(percentual <= 0 ? (Item("VALOR_DESCONTO_ITEM")->AsFloat() + mercadoria) / quantidade
                                   : mercadoria / ((100 - percentual) / 100) / quantidade);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Valor_Unitario(TComponent *) { CustoMedioUnitario(false); }

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CalculaValorUnitarioCusto(TComponent *) { CustoMedioUnitario(true); }

// Walks forward to the last complementary note, then back to the first note of the chain, adding
// up the material's cost on the way. A first note of 10 units costing 100.00 with a complement of
// 20.00 hands 120.00 and 10 units to CustoUnitario.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CustoMedioUnitario(bool PrimeiraGeracao) {
  TQuery *item = MainTable;
  // The result and the header totals are written into the item, which a dataset accepts only while
  // inserting or editing.
  if (!item || !item->Active() || (item->State() != dsInsert && item->State() != dsEdit)) return;
  TDataSet *nota = detalhe->MainTable;
  const double inicio = nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // A note numbered 0 has no category looked up and counts as no return, so its party is the
  // supplier.
  const int devolucao =
      inicio == 0 ? 0
                  : RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(DEVOLUCAO, 0)", "CATEGORIA", QString(),
                                 nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
                        .toInt();
  TNotaCadeia atual{inicio, nota->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                    nota->FieldByName(devolucao != 0 ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->AsFloat(), devolucao};
  // a chain that comes back to a note it passed would never end
  QList<double> visitadas{inicio};
  auto visita = [&visitadas](double n) {
    if (visitadas.contains(n)) {
      QStringList notas;
      for (double v : visitadas) notas << FloatToStr(v);
      throw Exception("As notas complementares formam um ciclo (notas " + notas.join(", ") +
                      "): o custo médio unitário não pode ser calculado. Verifique as notas complementadas.");
    }
    visitadas << n;
  };
  while (auto c = NotaLigada(true, atual)) {
    visita(c->Nota);
    atual = *c;
  }
  // The way back passes the same notes again; without this reset its first step would be reported
  // as a cycle.
  visitadas = {atual.Nota};
  // the current item's DIFAL as its rates give it now
  if (PrimeiraGeracao)
    RecalculaDifalItemAnterior();
  else
    RecalculaDifalItem();
  // Chosen once, so that all notes of the chain are costed by the same rule. The DIFAL had to be
  // recalculated first, because LeCusto takes VALOR_DIFERENCIAL_ALIQUOTA from the item.
  auto custo = PrimeiraGeracao ? CalculaCustoItemAnterior : CalculaCustoItem;
  double total = 0, quantidade = 0;
  for (;;) {
    // The note being edited is costed from the dataset on screen, whose values may not be saved
    // yet; the others come from the database.
    if (atual.Nota != inicio) {
      auto q = NovaConsulta("SELECT I.*, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,\n"
                            "  N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA\n"
                            "FROM KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                            "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL = :M ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
                            {{"N", atual.Nota}, {"M", item->FieldByName("CODIGO_MATERIAL")->AsFloat()}});
      q->Open();
      // A note of the chain without this material adds nothing and leaves the quantity found so
      // far.
      if (!q->IsEmpty()) {
        total = Redonda(total + custo(LeCusto(q.get())), 2);
        // Replaced, not added: the walk ends at the oldest note, so the quantity that stays is
        // that of the oldest one holding the material, while the costs of the complements are
        // summed.
        quantidade = q->FieldByName("QUANTIDADE_UND")->AsFloat();
      }
    } else {
      // The header's totals are copied first because LeCusto looks for them among the item's own
      // fields, and the header may hold changes made since the item was opened.
      item->FieldByName("CODIGO_EMPRESA")->SetValue(nota->FieldByName("CODIGO_EMPRESA")->Value());
      item->FieldByName("TOTAL_PRODUTOS_NOTA")->SetValue(nota->FieldByName("TOTAL_PRODUTOS")->Value());
      item->FieldByName("DESCONTOS_NOTA")->SetValue(nota->FieldByName("DESCONTOS")->Value());
      item->FieldByName("DESPESAS_ACESSORIAS_NOTA")->SetValue(nota->FieldByName("DESPESAS_ACESSORIAS")->Value());
      item->FieldByName("FRETE_NOTA")->SetValue(nota->FieldByName("FRETE")->Value());
      total = Redonda(total + custo(LeCusto(item)), 2);
      quantidade = item->FieldByName("QUANTIDADE_UND")->AsFloat();
    }
    auto origem = NotaLigada(false, atual);
    if (!origem) break;
    visita(origem->Nota);
    atual = *origem;
  }
  item->FieldByName("VALOR_UNITARIO")->SetAsFloat(CustoUnitario(total, quantidade));
  // an asset depreciates from its cost less the ICMS credit it gives back
  if (Visible()) Base_Depreciacao_Bem();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::configurarCampoDesconto(double SequencialItemEntrada, double Desconto,
                                                                      const QString &GravarValor) {
  // The given item is left out of the sum because its discount comes in Desconto, perhaps not
  // saved yet; counting the stored one too would double it. An item number of 0 leaves none out.
  auto q = NovaConsulta("SELECT NVL(SUM(NVL(VALOR_DESCONTO_ITEM, 0)), 0) FROM KOVRA_MAT.ITEM_ENTRADA\n"
                        "WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND (SEQUENCIAL_ITEM_ENTRADA <> :I OR :I = 0)",
                        {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"I", SequencialItemEntrada}});
  q->Open();
  const double soma = q->Fields(0)->AsFloat() + Desconto;
  // The header's discount can be typed only while no item has one. With 15.00 on the other items
  // and 5.00 on this one the sum is 20.00: the edit is locked, and with "S" the header's DESCONTOS
  // becomes 20.00.
  detalhe->DBEdit8->SetEnabled(soma == 0);
  detalhe->DBEdit8->SetColor(soma == 0 ? clWindow : clMenu);
  if (GravarValor == "S") {
    TDataSet *nota = detalhe->MainTable;
    if (nota->State() != dsInsert && nota->State() != dsEdit) nota->Edit();
    nota->FieldByName("DESCONTOS")->SetAsFloat(soma);
  }
  return true;
}
