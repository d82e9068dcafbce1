/*
 * Adds weight to the item dialog by replacing three steps of the base: the count of what is left,
 * the product exit and the quantity exit. The quantity exit first cuts the quantity, then
 * multiplies it by the average that the split screen's PesoMedio returns, so both the product key
 * set by the product exit and the screen's list to share feed the result. Tela and TelaPeso point
 * to the same screen, the second with the type that offers the averages.
 */
#include "U_DistribuicaoZireveviDetalhePeso.h"

#include <DBCtrls.h>
#include <Dialogs.h>

#include "U_DistribuicaoZireveviPeso.h"
#include "U_Faturamento.h"

TF_DistribuicaoZireveviDetalhePeso *F_DistribuicaoZireveviDetalhePeso = nullptr;

TF_DistribuicaoZireveviDetalhePeso::TF_DistribuicaoZireveviDetalhePeso(TF_DistribuicaoZireveviPeso *AOwner)
    : TF_DistribuicaoZireveviDetalhe(AOwner, true), TelaPeso(AOwner) {
  SetName("F_DistribuicaoZireveviDetalhePeso");
  Q_valida_distribuicao = ConsultaNomeada(
      this, "Q_valida_distribuicao",
      "SELECT NVL(SUM(DI.PESO_ZIREVEVI),0) PESO_DISTRIBUIDO FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM DI,\n"
      "  KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_VEN.PRODUTO P\n"
      "WHERE D.ID_DISTRIBUICAO_ZIREVEVI = DI.ID_DISTRIBUICAO_ZIREVEVI AND P.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
      "  AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
}

// Sums the order's lines of a product and subtracts what all shares of the order took: lines of 10
// and 5 with 6 shared leave 9. The outer SELECT is needed because the alias QUANTIDADE cannot be
// tested where it is computed. A fully shared product gives no row, which TomaProduto reports.
QString TF_DistribuicaoZireveviDetalhePeso::SqlRestante(bool UmProduto) const {
  return "SELECT * FROM (SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
         "  SUM(NVL(IP.QUANTIDADE,0)) - NVL((SELECT SUM(DI.QUANTIDADE) FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI_ITEM DI,\n"
         "      KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D WHERE D.ID_DISTRIBUICAO_ZIREVEVI = DI.ID_DISTRIBUICAO_ZIREVEVI\n"
         "      AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND DI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO),0) QUANTIDADE\n"
         "FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO P\n"
         "WHERE P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO" +
         QString(UmProduto ? " AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO" : "") +
         "\nGROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO) Z WHERE QUANTIDADE <> 0";
}

void TF_DistribuicaoZireveviDetalhePeso::DBEdit1Exit(TComponent *) {
  if (!EditandoItem()) return;
  const QString codigo = MainTable->FieldByName("CODIGO_PRODUTO")->AsString().trimmed();
  if (!TomaProduto(codigo)) return;
  // A price already in the item is kept, as this variant lets it be typed; at 0 it takes that of
  // the order's first line for the product.
  if (MainTable->FieldByName("VALOR_UNITARIO")->AsFloat() != 0) return;
  auto preco = ConsultaFaturamento(
      "SELECT IP.PRECO_UNITARIO VALOR_UNITARIO FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO P\n"
      "WHERE P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO\n"
      "  AND P.CODIGO_PRODUTO LIKE :CODIGO ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO");
  preco->ParamByName("PEDIDO")->SetAsFloat(Tela->Pedido());
  preco->ParamByName("CODIGO")->SetAsString(codigo);
  preco->Open();
  if (!preco->IsEmpty()) MainTable->FieldByName("VALOR_UNITARIO")->SetAsFloat(preco->FieldByName("VALOR_UNITARIO")->AsFloat());
}

void TF_DistribuicaoZireveviDetalhePeso::DBEdit2Exit(TComponent *) {
  if (!EditandoItem()) return;
  // Cut before the weight is worked out, so that the weight belongs to the quantity that stays.
  CortaQuantidade();
  Q_valida_distribuicao->Close();
  Q_valida_distribuicao->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Tela->Pedido());
  Q_valida_distribuicao->ParamByName("CODIGO_PRODUTO")->SetAsString(MainTable->FieldByName("CODIGO_PRODUTO")->AsString().trimmed());
  Q_valida_distribuicao->Open();
  // SUM with NVL gives 0 when no share has weight for this product yet; the weight field is then
  // left as typed.
  if (Q_valida_distribuicao->FieldByName("PESO_DISTRIBUIDO")->AsFloat() <= 0) return;
  double quantidade = MainTable->FieldByName("QUANTIDADE")->AsFloat();
  // below one box the average still to share counts whole
  if (TelaPeso->cxRadioGroup1->ItemIndex() == 2 && quantidade < 1) quantidade = 1;
  MainTable->FieldByName("PESO_ZIREVEVI")
      ->SetAsFloat(quantidade * TelaPeso->PesoMedio(MainTable->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()));
}
