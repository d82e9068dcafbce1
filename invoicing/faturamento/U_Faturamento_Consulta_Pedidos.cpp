/*
 * Lists the orders of a load list and of the load lists under it, and starts their invoicing from
 * the same window. The constructor leaves Q_Pedidos closed, so the caller has to fill its
 * parameter and open it before showing the form. The invoicing itself runs in the invoicing
 * screen, on that screen's own state.
 */
#include "U_Faturamento_Consulta_Pedidos.h"

#include "U_Faturamento.h"

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Faturamento_Consulta_Pedidos");
  SetCaption("Pedidos");
  SetBounds(0, 0, 860, 420);
  SetPosition(poScreenCenter);
  b_faturar =
      CriaBotao(this, ToolBar1, "b_faturar", "&Faturar", "Faturar Romaneio e gerar as Notas Fiscais", FamiliaAntiga);
  Q_Pedidos = new TQuery(this);
  Q_Pedidos->SetName("Q_Pedidos");
  Q_Pedidos->SetDatabaseName("Data_Base");
  // The load list number must be a master's, or that of a list without a master, since children
  // are matched through their master. The outer joins keep orders whose customer or representative
  // is not registered.
  Q_Pedidos->SQL()->SetText(
      "SELECT 1 sel, p.sequencial_pedido, p.sequencial_categoria_pedido, "
      "p.data_emissao, p.codigo_cliente, c.razao_social,\n"
      "  "
      "decode(p.situacao,'P','Pendente','A','Aprovado','F','Faturado','C','"
      "Cancelado','R','Reprovado') situacao,\n"
      "  rep.razao_social agente\n"
      "FROM KOVRA_FIN.CLIENTE c, KOVRA_FIN.REPRESENTANTE rep, KOVRA_VEN.PEDIDO "
      "p, KOVRA_VEN.ROMANEIO ro\n"
      "WHERE c.codigo_cliente(+) = p.codigo_cliente AND "
      "rep.codigo_representante(+) = p.codigo_representante\n"
      "  AND ro.sequencial_romaneio = p.sequencial_romaneio\n"
      "  AND nvl(ro.sequencial_romaneio_mestre,ro.sequencial_romaneio) = "
      ":sequencial_romaneio\n"
      " ORDER BY p.sequencial_pedido");
  DS_Pedidos = new TDataSource(this);
  DS_Pedidos->SetDataSet(Q_Pedidos);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Pedidos);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("SEQUENCIAL_PEDIDO", "Pedidos", 80);
  DBGrid1->AddColumn("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 70);
  DBGrid1->AddColumn("CODIGO_CLIENTE", "Cliente", 70);
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Razão Social", 250);
  DBGrid1->AddColumn("DATA_EMISSAO", "Emissão", 80);
  DBGrid1->AddColumn("AGENTE", "Agente", 150);
  DBGrid1->AddColumn("SITUACAO", "Situação", 80);
  b_faturar->OnClick = [this](TComponent *s) { b_faturarClick(s); };
}

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(TComponent *) {
  F_Faturamento->faturar();
  // Reopening makes the grid read the situations the invoicing has just changed, before the form
  // is closed.
  Q_Pedidos->Close();
  Q_Pedidos->Open();
  B_Sair->Click();
}
