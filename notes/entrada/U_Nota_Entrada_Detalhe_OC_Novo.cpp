/*
 * Shows the incoming notes linked to one item of a purchase order, for viewing only. The
 * constructor builds the whole window: a header whose texts read the caller's item query through
 * DS_Item, and a grid fed by the window's own Q_Notas. Both stay empty until Abre connects the
 * caller's query and opens Q_Notas with the keys of its current item. The header texts are bound
 * to the caller's dataset, so that dataset has to outlive its use here.
 */
#include "U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "U_KOVRA.h"

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_OC_Novo");
  SetCaption("Notas de Entrada vinculadas ao Item da Ordem de Compra");
  SetBounds(0, 0, 1000, 520);
  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
  DS_Item = new TDataSource(this);
  DS_Item->SetName("DS_Item");
  auto *topo = CreateControl<TPanel>(this, this, "pnTopo");
  topo->SetAlign(alTop);
  topo->SetHeight(110);
  CriaRotulo(this, topo, "lblMaterialTitulo", "Material", 8, 6, 80);
  lblMaterial = CriaRotulo(this, topo, "lblMaterial", "", 96, 6, 600);
  int coluna = 0;
  for (auto [campo, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
           {"ANO_NUMERO_ORDEM_COMPRA", "Ano / Ordem Compra"}, {"VALOR_UNITARIO", "Valor Unitário"},
           {"VALOR_IMPOSTOS", "Impostos"}, {"FRETE", "Frete"}, {"ACRESCIMO_VALOR", "Acréscimos"},
           {"DESCONTO_VALOR", "Descontos"}, {"VALOR_TOTAL", "Valor Total"}, {"QUANTIDADE_RECEBIDA", "Quantidade Recebida"},
           {"QUANTIDADE", "Quantidade Comprada"}, {"QUANTIDADE_SALDO", "Saldo"}}) {
    // Five fields go on each row. QUANTIDADE_RECEBIDA has index 7, so it lands at x = 8 + 2 * 196
    // = 400 and y = 30 + 40 = 70. The second row ends at 70 + 16 + 18 = 104, inside the panel
    // height of 110; a third row would need a taller panel.
    const int x = 8 + (coluna % 5) * 196, y = 30 + (coluna / 5) * 40;
    CriaRotulo(this, topo, QString("lbl_") + campo, titulo, x, y, 190);
    auto *t = CreateControl<TDBText>(this, topo, QString("db_") + campo);
    // DS_Item has no dataset yet, so the texts are blank for now. Each field name in the list must
    // exist in the query later given to Abre.
    t->SetDataSource(DS_Item);
    t->SetDataField(campo);
    t->SetBounds(x, y + 16, 190, 18);
    ++coluna;
  }
  // The model comes from the note itself or, failing that, from its category. A filled
  // DATA_BAIXA_DIVERGENCIA wins over the situation, so a note in "D" with that date reads FECHADA,
  // as does any code the DECODE does not list. The left joins keep notes that lack a supplier,
  // category or model.
  Q_Notas = ConsultaNomeada(
      this, "Q_Notas",
      "SELECT NVL(MD.CODIGO, MC.CODIGO) MODELO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, N.DATA_EMISSAO, N.DATA_ENTRADA,\n"
      "  CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n"
      "       ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', 'DIVERGÊNCIAS',\n"
      "                   'V', 'ADVERTÊNCIAS', 'FECHADA') END DESCRICAO_SITUACAO,\n"
      "  N.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.VALOR_TOTAL\n"
      "FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
      "  LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CN.ID_MODELO_DOCUMENTO_EFD\n"
      "WHERE E.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
      "  AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "ORDER BY N.NOTA_ENTRADA DESC");
  DS_Notas = new TDataSource(this);
  DS_Notas->SetName("DS_Notas");
  DS_Notas->SetDataSet(Q_Notas);
  auto *grupo = CreateControl<TGroupBox>(this, this, "grpNotas");
  grupo->SetCaption(" Notas de Entrada ");
  grupo->SetAlign(alClient);
  view_Notas = CriaGradeLeitura(this, grupo, "view_Notas", DS_Notas,
                                {{"MODELO", "Mod.", 40}, {"ESPECIE", "Esp.", 40}, {"SERIE", "Série", 40},
                                 {"NOTA_ENTRADA", "Documento", 70}, {"DATA_EMISSAO", "Emissão", 80},
                                 {"DATA_ENTRADA", "Entrada", 80}, {"DESCRICAO_SITUACAO", "Situação", 90},
                                 {"CODIGO_FORNECEDOR", "Remetente", 70}, {"RAZAO_SOCIAL", "Razão Social", 200},
                                 {"QUANTIDADE", "Quantidade", 80}, {"CODIGO_UNIDADE_MEDIDA", "Unid.", 40},
                                 {"VALOR_UNITARIO", "Unitário", 80}, {"VALOR_TOTAL", "Valor Total", 90}});
  view_Notas->SetAlign(alClient);
  view_Notas->SetShowFooter(true);
  view_Notas->ColumnByFieldName("QUANTIDADE")->SetFooterSummary(skSum, ",0.0000");
  view_Notas->ColumnByFieldName("VALOR_TOTAL")->SetFooterSummary(skSum, ",0.00");
}

// The query passed in must be open and standing on the wanted item.
void TF_Nota_Entrada_Detalhe_OC_Novo::Abre(TQuery *Itens) {
  DS_Item->SetDataSet(Itens);
  lblMaterial->SetCaption(Itens->FieldByName("CODIGO_DESCRICAO_MATERIAL")->AsString());
  Q_Notas->Close();
  // The keys are copied from the current row. If the caller moves to another item, the bound
  // header texts follow, but the material label and the grid stay on the old one until Abre is
  // called again.
  for (const char *campo : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_MATERIAL"})
    Q_Notas->ParamByName(campo)->SetAsFloat(Itens->FieldByName(campo)->AsFloat());
  Q_Notas->Open();
}
