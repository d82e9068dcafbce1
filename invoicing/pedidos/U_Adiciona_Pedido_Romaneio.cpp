/*
 * Assembles a load list from orders that are on none yet and sends it to the expedition. Showing
 * the form copies one of four prepared queries into Q_Pedidos, which feeds the left grid; adding
 * orders creates or takes over a load list, writes its number into the orders and reloads both
 * grids. Q_Pedido_Romaneio being open is the sign that a load list is in hand, with its number in
 * sequencial_romaneio and existe_romaneio telling whether it was there before. Sending or emptying
 * it ends in Reinicia, which clears that state. The carregamento flag, given at construction,
 * selects the loading-order variant of queries, columns and rules.
 */
#include "U_Adiciona_Pedido_Romaneio.h"

#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoSelecionaRomaneio.h"
#include "U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

TF_AdicionaPedidoRomaneio *F_AdicionaPedidoRomaneio = nullptr;

namespace {

// The order columns both grids read, with the names of its customer, representative,
// price table, condition, species and category.
// The loading-order screen values an item by the product's own unit, adds nothing for an
// item with no shipped quantity and shows no commission type.
QString ColunasPedidoRomaneio(bool carregamento) {
  // VALOR_TOTAL rounds each item to two decimals before summing. A unit item of a product kept in
  // KG is priced by weight: 10 units of 2.5 kg at 4.00 give 100.00. Other unit items use the
  // shipped quantity; with 0 shipped and 8 ordered at 5.00, the plain screen falls back to the
  // order and gives 40.00, the loading-order screen 0.00. An order without items gets null, not
  // zero. PEDIDO_MINIMO is 0 when the representative has no row for the order's collection type.
  return "PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE, PEDIDO.CODIGO_REPRESENTANTE,"
         " PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.SITUACAO, PEDIDO.SITUACAO_PRODUCAO, PEDIDO.CODIGO_MODALIDADE_FRETE,"
         " PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO, PEDIDO.SEQUENCIAL_ROMANEIO,"
         " NVL(PEDIDO.ORDEM_CARREGAMENTO, 0) ORDEM_CARREGAMENTO, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.USUARIO_DIGITACAO,\n"
         " ENT.CPF_CNPJ CGC_CLIENTE, ENT.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, NVL(ENT.FANTASIA, ENT.RAZAO_SOCIAL) FANTASIA,"
         " NVL(PEDIDO.BAIRRO_ENTREGA, C.BAIRRO) BAIRRO, NVL(PEDIDO.CEP_ENTREGA, C.CEP) CEP, NVL(PEDIDO.CIDADE_ENTREGA, C.CIDADE) CIDADE,"
         " NVL(PEDIDO.UF_ENTREGA, C.UF) UF,\n"
         " TP.SEQUENCIAL_TABELA_PRECO NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, CPG.CODIGO_CONDICAO_PAGAMENTO,"
         " CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,"
         " EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CP.DESCRICAO DESCRICAO_CATEGORIA,"
         " SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, C.ID_ENTIDADE ID_ENTIDADE_CLIENTE,\n"
         " TC.COMPOSICAO," +
         QString(carregamento ? "\n"
                              : " DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem')"
                                " DESCRICAO_COMPOSICAO,\n") +
         " DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB') FRETE,\n"
         " CASE WHEN PEDIDO.ENDERECO_ENTREGA IS NOT NULL"
         " THEN PEDIDO.ENDERECO_ENTREGA || ' - ' || PEDIDO.NUMERO_ENTREGA || ' ,' || PEDIDO.CIDADE_ENTREGA\n"
         "      ELSE C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE END LOCAL_ENTREGA,\n"
         " KOVRA_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,\n"
         " (SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND " +
         QString(carregamento ? "PR.CODIGO_UNIDADE_MEDIDA" : "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)") +
         " = 'KG' THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO\n"
         "      WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN " +
         QString(carregamento ? "IT.QUANTIDADE_EXPEDIDO" : "NVL(NULLIF(IT.QUANTIDADE_EXPEDIDO, 0), IT.QUANTIDADE)") +
         " * IT.VALOR_UNITARIO\n"
         "      ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))\n"
         "    FROM KOVRA_VEN.ITEM_PEDIDO IT JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
         "   WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) VALOR_TOTAL,\n"
         " NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES ECR"
         " WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA),"
         " 0) PEDIDO_MINIMO";
}

// The inner joins drop an order whose customer, price table, payment condition, category or
// collection type can't be found. The customer's status is the variable part: the load list passes
// false, so an order already on it stays visible when its customer has no status, whereas some of
// the offering queries require one.
QString JuncoesPedidoRomaneio(bool situacaoObrigatoria) {
  return "  FROM KOVRA_VEN.PEDIDO PEDIDO\n"
         "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
         "  JOIN KOVRA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "  JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
         "  JOIN KOVRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
         "  JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CPG ON CPG.CODIGO_CONDICAO_PAGAMENTO = PEDIDO.CODIGO_CONDICAO_PAGAMENTO\n"
         "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n" +
         QString(situacaoObrigatoria ? "  JOIN" : "  LEFT JOIN") +
         " KOVRA_FIN.SITUACAO_CLIENTE SC ON SC.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
         "  LEFT JOIN KOVRA_FIN.TIPO_COMISSAO TC ON TC.TIPO_COMISSAO = R.TIPO_COMISSAO\n";
}

// A zirevevi order: its representative is the customer's own entity, commission 'R'.
QString SQLZirevevi(const QString &representante, const QString &cliente) {
  // Both arguments are SQL expressions pasted into the text, not values, so callers pass qualified
  // column names of their outer query. An outer query must not use ZR, ZT or ZC as the alias of
  // those columns, because the subquery's own tables would capture them.
  return "EXISTS (SELECT 1 FROM KOVRA_FIN.REPRESENTANTE ZR JOIN KOVRA_FIN.TIPO_COMISSAO ZT"
         " ON ZT.TIPO_COMISSAO = ZR.TIPO_COMISSAO JOIN KOVRA_FIN.CLIENTE ZC ON ZC.CODIGO_CLIENTE = " +
         cliente + " WHERE ZR.CODIGO_REPRESENTANTE = " + representante +
         " AND ZT.COMPOSICAO = 'R' AND ZR.ID_ENTIDADE = ZC.ID_ENTIDADE)";
}

// The load list: the plain screen puts the orders without a position last and counts the
// picked batches of the whole load list, the loading-order screen those of each order.
QString SQLPedidoRomaneio(bool carregamento) {
  // A position of 0 means none was given. With positions 0, 1 and 2 the plain screen lists 1, 2,
  // 0, because 0 is sorted as 9999, and the loading-order screen lists 0, 1, 2. The same
  // expression feeds POSICAO and the final ORDER BY; the two must stay alike, since Renumera
  // writes POSICAO back as the new position.
  const QString ordem = carregamento ? "X.ORDEM_CARREGAMENTO" : "DECODE(X.ORDEM_CARREGAMENTO, 0, 9999, X.ORDEM_CARREGAMENTO)";
  const QString prg = carregamento ? "/*PRG# 6544*/" : "/*PRG# 0231*/";
  // The sums and counts with OVER () repeat the total on each row, so the form can read the number
  // of orders, or whether a zirevevi order is present, from whatever row the cursor stands on.
  // QDTE_EXPEDIDO differs in reach: on the plain screen one picked batch anywhere shows on every
  // row and so blocks removal for the whole list.
  return "SELECT " + prg + " X.*, ROW_NUMBER() OVER (ORDER BY " + ordem +
         ", X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.LOCAL_ENTREGA)"
         " POSICAO,\n" +
         (carregamento ? " X.ITEM_EXPEDIDO QDTE_EXPEDIDO," : " SUM(X.ITEM_EXPEDIDO) OVER () QDTE_EXPEDIDO,") +
         " COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
         " SUM(X.E_ZIREVEVI) OVER () ZIREVEVI\n"
         " FROM (SELECT " + ColunasPedidoRomaneio(carregamento) +
         ",\n (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L JOIN KOVRA_VEN.ITEM_PEDIDO I"
         " ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)"
         " ITEM_EXPEDIDO,\n"
         " CASE WHEN " + SQLZirevevi("PEDIDO.CODIGO_REPRESENTANTE", "PEDIDO.CODIGO_CLIENTE") + " THEN 1 ELSE 0 END E_ZIREVEVI\n" +
         JuncoesPedidoRomaneio(false) +
         " WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA) X\n"
         " ORDER BY " + ordem + ", X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.LOCAL_ENTREGA";
}

}  // namespace

// Builds the text of one of the offering queries. The parameters differ with the flags, and
// whoever opens the query must match them: the team or region one follows Equipe, the two delivery
// dates exist only with FiltroEntrega, FILTRAR_DATA only with neither FiltroEntrega nor
// Carregamento, and VISUALIZA_PEDIDOS_USUARIO only without Carregamento.
QString SQLPedidosOferecidosRomaneio(bool Equipe, bool FiltroEntrega, bool Carregamento) {
  const QString mesmoGrupo = Equipe ? "Z.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA"
                                    : "Z.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA";
  // The zirevevi count is narrowed to the same delivery date for region queries and for team
  // queries with the delivery filter. A team query without that filter, and the loading-order
  // screen, count by group and issue date alone.
  const QString mesmaEntrega =
      !Carregamento && (!Equipe || FiltroEntrega) ? " AND Z.DATA_ENTREGA = PEDIDO.DATA_ENTREGA" : "";
  const QString prg = Carregamento ? "/*PRG# 6544*/" : "/*PRG# 0231*/";
  // The inner query selects unassigned orders and the outer one applies the minimum, because
  // VALOR_TOTAL and PEDIDO_MINIMO are computed columns that a WHERE can use only from outside.
  // With a minimum of 500.00, an order of 320.00 is offered only if its customer has exactly one
  // collection type; a null value counts as reaching the minimum. A team code of '0' or a region
  // of 0 switches that condition off.
  return "SELECT " + prg + " V.* FROM (SELECT " + ColunasPedidoRomaneio(Carregamento) +
         ",\n (SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO Z WHERE Z.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA AND " + mesmoGrupo +
         " AND Z.DATA_EMISSAO = PEDIDO.DATA_EMISSAO" + mesmaEntrega +
         " AND Z.SITUACAO <> 'C' AND Z.SEQUENCIAL_ROMANEIO IS NULL\n   AND " +
         SQLZirevevi("Z.CODIGO_REPRESENTANTE", "Z.CODIGO_CLIENTE") + ") QTDE_ZIREVEVI,\n" +
         " (SELECT COUNT(*) FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE)"
         " ESPECIES_CLIENTE\n" +
         JuncoesPedidoRomaneio(Equipe || Carregamento) +
         (Equipe ? "  JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n" : "") +
         " WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0 AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL" +
         (Carregamento ? " AND PEDIDO.SITUACAO <> 'C'\n"
                       : " AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E')\n   AND NVL(PEDIDO.FECHADO, 0) = 1\n") +
         "   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n" +
         (Equipe ? "   AND (:CODIGO_EQUIPE_VENDA = '0' OR TO_CHAR(EV.CODIGO_EQUIPE_VENDA) = :CODIGO_EQUIPE_VENDA)\n"
                 : "   AND (:SEQUENCIAL_REGIAO_VENDA = 0 OR PEDIDO.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA)\n") +
         (FiltroEntrega || Carregamento ? "   AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL\n"
                                        : "   AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)\n") +
         (FiltroEntrega ? "   AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO\n" : "") +
         (Carregamento ? "" : "   AND (:VISUALIZA_PEDIDOS_USUARIO = 0 OR PEDIDO.USUARIO_DIGITACAO = USER)\n") +
         "   AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
         "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)\n" +
         (FiltroEntrega || Carregamento ? "" : "   /*FILTRO_PEDIDOS*/\n") +
         ") V\n WHERE (NVL(V.VALOR_TOTAL, V.PEDIDO_MINIMO) >= V.PEDIDO_MINIMO OR V.ESPECIES_CLIENTE = 1)\n"
         "/* Clausula ORDER BY */\n"
         "ORDER BY " +
         (Carregamento ? "V.NUMERO_PEDIDO" : "V.SEQUENCIAL_PEDIDO") +
         ", V.DATA_EMISSAO, V.VALOR_TOTAL, V.CODIGO_CLIENTE, V.FANTASIA, V.LOCAL_ENTREGA";
}

// Carregamento is applied here to the query texts, the grid columns and the event handlers, so the
// form can't change from one mode to the other afterwards. The handlers are assigned last, once
// the controls and queries they use exist.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent *AOwner, bool Carregamento)
    : TF_Single_Form5(AOwner), carregamento(Carregamento) {
  SetName("F_AdicionaPedidoRomaneio");
  SetCaption("Adiciona Pedido ao Romaneio");
  SetBounds(0, 0, 1280, 720);
  b_enviar = CriaBotao(this, ToolBar1, "b_enviar", "&Enviar Expedição", "Enviar o romaneio para a expedição",
                       FamiliaNova);
  b_enviar->SetEnabled(false);
  b_Romaneio = CriaBotao(this, ToolBar1, "b_Romaneio", "Romaneio", "Romaneios pendentes do usuário", FamiliaNova);

  pnFiltros = CreateControl<TPanel>(this, this, "pnFiltros");
  pnFiltros->SetAlign(alTop);
  pnFiltros->SetHeight(64);
  pnFiltros->SetBevelOuter(bvNone);
  chkMeusPedidos = CreateControl<TCheckBox>(this, pnFiltros, "chkMeusPedidos");
  chkMeusPedidos->SetCaption("Visualizar Somente  meus Pedidos");
  chkMeusPedidos->SetBounds(8, 6, 240, 20);
  CHK_FiltroData = CreateControl<TCheckBox>(this, pnFiltros, "CHK_FiltroData");
  CHK_FiltroData->SetCaption("Data Entrega");
  CHK_FiltroData->SetBounds(256, 6, 110, 20);
  EDT_DataInicial = CreateControl<TcxDateEdit>(this, pnFiltros, "EDT_DataInicial");
  EDT_DataInicial->SetBounds(370, 4, 115, 23);
  EDT_DataFinal = CreateControl<TcxDateEdit>(this, pnFiltros, "EDT_DataFinal");
  EDT_DataFinal->SetBounds(490, 4, 115, 23);
  B_Filtrar = CreateControl<TButton>(this, pnFiltros, "B_Filtrar");
  B_Filtrar->SetCaption("Filtrar");
  B_Filtrar->SetBounds(610, 3, 80, 25);
  rdgNomeSocialRazaoSocial = CreateControl<TRadioGroup>(this, pnFiltros, "rdgNomeSocialRazaoSocial");
  rdgNomeSocialRazaoSocial->SetCaption("Identificar clientes por");
  rdgNomeSocialRazaoSocial->Items()->SetText("Nome Fantasia\nRazão Social");
  rdgNomeSocialRazaoSocial->SetColumns(2);
  rdgNomeSocialRazaoSocial->SetItemIndex(0);
  rdgNomeSocialRazaoSocial->SetBounds(700, 0, 280, 44);
  lblObservacoes = CriaRotulo(this, pnFiltros, "lblObservacoes", "Observações", 8, 38, 90);
  Edit1 = CreateControl<TEdit>(this, pnFiltros, "Edit1");
  Edit1->SetBounds(100, 34, 590, 23);

  pnRodape = CreateControl<TPanel>(this, this, "pnRodape");
  pnRodape->SetAlign(alBottom);
  pnRodape->SetHeight(28);
  pnRodape->SetBevelOuter(bvNone);
  Label2 = CriaRotulo(this, pnRodape, "Label2", "Quantidade Pedidos", 760, 6, 130);
  Label4 = CriaRotulo(this, pnRodape, "Label4", "0", 892, 6, 60);
  Label3 = CriaRotulo(this, pnRodape, "Label3", "Peso", 960, 6, 40);
  Label5 = CriaRotulo(this, pnRodape, "Label5", "0.000", 1002, 6, 200);

  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Pedidos");
  GroupBox1->SetAlign(alLeft);
  GroupBox1->SetWidth(600);
  DBGrid1 = CreateControl<TDBGrid>(this, GroupBox1, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect | dgRowSelect);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetHint("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
  DBGrid1->SetShowHint(true);
  pnBotoes = CreateControl<TPanel>(this, this, "pnBotoes");
  pnBotoes->SetAlign(alLeft);
  pnBotoes->SetWidth(48);
  pnBotoes->SetBevelOuter(bvNone);
  // The four buttons are stacked 40 pixels apart, with tops at 120, 160, 200 and 240. Each tuple
  // holds the address of the member pointer, so the loop can store the new button in the form.
  int y = 120;
  for (auto [botao, nome, caption] : {std::tuple{&b_Adiciona_Todos, "b_Adiciona_Todos", ">>"},
                                      std::tuple{&b_Adiciona, "b_Adiciona", ">"},
                                      std::tuple{&b_Remove_Todos, "b_Remove_Todos", "<<"},
                                      std::tuple{&b_Remove, "b_Remove", "<"}}) {
    *botao = CreateControl<TButton>(this, pnBotoes, nome);
    (*botao)->SetCaption(caption);
    (*botao)->SetBounds(6, y, 36, 30);
    y += 40;
  }
  pnOrdem = CreateControl<TPanel>(this, this, "pnOrdem");
  pnOrdem->SetAlign(alRight);
  pnOrdem->SetWidth(48);
  pnOrdem->SetBevelOuter(bvNone);
  b_Sobe = CreateControl<TButton>(this, pnOrdem, "b_Sobe");
  b_Sobe->SetCaption("▲");
  b_Sobe->SetHint("Adiantar na ordem de carregamento");
  b_Sobe->SetBounds(6, 160, 36, 30);
  b_Desce = CreateControl<TButton>(this, pnOrdem, "b_Desce");
  b_Desce->SetCaption("▼");
  b_Desce->SetHint("Retardar na ordem de carregamento");
  b_Desce->SetBounds(6, 200, 36, 30);
  GroupBox2 = CreateControl<TGroupBox>(this, this, "GroupBox2");
  GroupBox2->SetCaption("Romaneio");
  GroupBox2->SetAlign(alClient);
  DBGrid2 = CreateControl<TDBGrid>(this, GroupBox2, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetOptions(DBGrid2->Options() | dgMultiSelect | dgRowSelect);
  DBGrid2->SetReadOnly(true);

  // These four serve as holders of SQL text. The form copies the text it needs into Q_Pedidos, so
  // the left grid, its data source and the open handlers stay bound to a single query whichever
  // filter is in force.
  Q_PedidosEquipe = ConsultaNomeada(this, "Q_PedidosEquipe", SQLPedidosOferecidosRomaneio(true, false, Carregamento));
  Q_PedidosRegiao = ConsultaNomeada(this, "Q_PedidosRegiao", SQLPedidosOferecidosRomaneio(false, false, Carregamento));
  Q_PedidoEquipeFiltroData = ConsultaNomeada(this, "Q_PedidoEquipeFiltroData", SQLPedidosOferecidosRomaneio(true, true, Carregamento));
  Q_PedidoRegiaoFiltroData =
      ConsultaNomeada(this, "Q_PedidoRegiaoFiltroData", SQLPedidosOferecidosRomaneio(false, true, Carregamento));
  Q_Pedidos = ConsultaNomeada(this, "Q_Pedidos", {});
  Q_Pedido_Romaneio = ConsultaNomeada(this, "Q_Pedido_Romaneio", SQLPedidoRomaneio(Carregamento));
  // NVL turns the missing maximum of an empty load list into 0, so the first order appended gets
  // position 1.
  Q_OrdemCarregamento = ConsultaNomeada(this, "Q_OrdemCarregamento",
                                        "SELECT /*PRG# 0231*/ NVL(MAX(ORDEM_CARREGAMENTO), 0) ORDEM FROM KOVRA_VEN.PEDIDO"
                                        " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  Q_Zirevevi = ConsultaNomeada(this, "Q_Zirevevi",
                               "SELECT /*PRG# 0231*/ COUNT(*) QTDE FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO ="
                               " :ROMANEIO AND " + SQLZirevevi("P.CODIGO_REPRESENTANTE", "P.CODIGO_CLIENTE"));
  // Renumbers the orders from the last to the first: positions 1, 2, 3 become 3, 2, 1. ROW_NUMBER
  // also closes gaps, so 1, 2, 5 become 3, 2, 1 too, and equal positions are told apart by the
  // order's key. b_EnviarClick runs it just before the load list is marked as sent.
  Q_Inverte_Ordem = ConsultaNomeada(
      this, "Q_Inverte_Ordem",
      "UPDATE /*PRG# 0231*/ KOVRA_VEN.PEDIDO P SET ORDEM_CARREGAMENTO = (SELECT O.NOVA FROM (SELECT SEQUENCIAL_PEDIDO,"
      " ROW_NUMBER() OVER (ORDER BY ORDEM_CARREGAMENTO DESC, SEQUENCIAL_PEDIDO DESC) NOVA FROM KOVRA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio) O WHERE O.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
      " WHERE P.SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio");
  // Yields 1 as soon as one order of the load list has integration status 'E' or 'R'; a null
  // status is read as 'P' and doesn't count. ROTEIRIZADOR only supplies the name for the refusal
  // message and is null when the company's layout is not 1, 2 or 3.
  Q_VerificaRoteirizacao = ConsultaNomeada(
      this, "Q_VerificaRoteirizacao",
      "SELECT /*PRG# 0231*/ CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_VEN.PEDIDO_INTEGRACAO PI"
      " ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO"
      " AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')) THEN 1 ELSE 0 END POSSUI_ROTEIRIZACAO,\n"
      " DECODE(NVL(PA.LAYOUT_EXPORTACAO_DADOS, 0), 1, 'Roteirizador', 2, 'Roteirizador Visilog', 3, 'Pathfind')"
      " ROTEIRIZADOR\n"
      " FROM KOVRA_VEN.ROMANEIO R LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO");
  DS_Pedidos = new TDataSource(this);
  DS_Pedidos->SetName("DS_Pedidos");
  DS_Pedidos->SetDataSet(Q_Pedidos);
  DS_Pedido_Romaneio = new TDataSource(this);
  DS_Pedido_Romaneio->SetName("DS_Pedido_Romaneio");
  DS_Pedido_Romaneio->SetDataSet(Q_Pedido_Romaneio);
  DBGrid1->SetDataSource(DS_Pedidos);
  DBGrid2->SetDataSource(DS_Pedido_Romaneio);
  struct TColuna {
    const char *campo, *titulo;
    int largura;
  };
  // the loading-order screen shows the freight as "CIF" or "FOB" and no commission type
  const char *const frete = Carregamento ? "FRETE" : "CODIGO_MODALIDADE_FRETE";
  // FANTASIA must stay at index 5, counted from 0, here and in the load list's columns below:
  // rdgNomeSocialRazaoSocialPropertiesChange swaps the field of Columns(5) in both grids. The
  // commission column that may be skipped comes later, so leaving it out doesn't shift that index.
  const std::vector<TColuna> oferecidos = {
      {"NUMERO_PEDIDO", "Pedido", 70},        {"DATA_EMISSAO", "Emissão", 80},
      {"DATA_ENTREGA", "Entrega", 80},        {"VALOR_TOTAL", "Valor", 90},
      {"CODIGO_CLIENTE", "Código", 60},       {"FANTASIA", "Nome Fantasia Cliente", 200},
      {"LOCAL_ENTREGA", "Local de Entrega", 220}, {frete, "Frete", 50},
      {"CEP", "CEP", 75},                     {"CIDADE", "Cidade", 120},
      {"UF", "UF", 35},                       {"BAIRRO", "Bairro", 110},
      {"DESCRICAO_COMPOSICAO", "Tipo Comissão", 100}, {"DATA_ENTREGA", "Previsão Embarque", 120},
      {"PESO_TOTAL_PEDIDO", "Peso Pedido", 90},
  };
  // The loading-order SQL doesn't select DESCRICAO_COMPOSICAO, so a column for it would have no
  // field to show.
  for (const TColuna &c : oferecidos)
    if (!Carregamento || QString(c.campo) != "DESCRICAO_COMPOSICAO") DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  const std::vector<TColuna> romaneio = {
      {"ORDEM_CARREGAMENTO", "Ord.", 40},     {"NUMERO_PEDIDO", "Pedido", 70},
      {"DATA_EMISSAO", "Emissão", 80},        {"VALOR_TOTAL", "Valor", 90},
      {"CODIGO_CLIENTE", "Código", 60},       {"FANTASIA", "Nome Fantasia Cliente", 200},
      {"LOCAL_ENTREGA", "Local de Entrega", 220}, {frete, "Frete", 50},
      {"DATA_ENTREGA", "Previsão Embarque", 120}, {"CIDADE", "Cidade", 120},
      {"UF", "UF", 35},                       {"BAIRRO", "Bairro", 110},
      {"PESO_TOTAL_PEDIDO", "Peso Pedido", 90},
  };
  for (const TColuna &c : romaneio) DBGrid2->AddColumn(c.campo, c.titulo, c.largura);

  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  OnResize = [this](TComponent *) { AjustaLayout(); };
  b_Adiciona->OnClick = [this](TComponent *s) { b_AdicionaClick(s); };
  DBGrid1->OnDblClick = [this](TComponent *s) { b_AdicionaClick(s); };
  b_Adiciona_Todos->OnClick = [this](TComponent *s) { b_Adiciona_TodosClick(s); };
  b_Remove->OnClick = [this](TComponent *s) { b_RemoveClick(s); };
  b_Remove_Todos->OnClick = [this](TComponent *s) { b_Remove_TodosClick(s); };
  b_Sobe->OnClick = [this](TComponent *s) { b_SobeClick(s); };
  b_Desce->OnClick = [this](TComponent *s) { b_DesceClick(s); };
  b_enviar->OnClick = [this](TComponent *s) { b_EnviarClick(s); };
  b_Romaneio->OnClick = [this](TComponent *s) { b_RomaneioClick(s); };
  chkMeusPedidos->OnClick = [this](TComponent *s) { chkMeusPedidosClick(s); };
  CHK_FiltroData->OnClick = [this](TComponent *s) { CHK_FiltroDataClick(s); };
  B_Filtrar->OnClick = [this](TComponent *s) { B_FiltrarClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn *c) { CliqueTitulo(c); };
  if (Carregamento) DBGrid2->OnTitleClick = [this](TColumn *c) { CliqueTitulo(c); };
  rdgNomeSocialRazaoSocial->OnClick = [this](TComponent *s) { rdgNomeSocialRazaoSocialPropertiesChange(s); };
  // Q_PedidosBeforeOpen sets VISUALIZA_PEDIDOS_USUARIO, a parameter the loading-order queries
  // don't have, so the handler is attached on the plain screen only.
  if (!Carregamento) Q_Pedidos->BeforeOpen = [this](TDataSet *d) { Q_PedidosBeforeOpen(d); };
  Q_Pedidos->AfterOpen = [this](TDataSet *d) { Q_PedidosAfterOpen(d); };
  Q_Pedido_Romaneio->AfterOpen = [this](TDataSet *d) { Q_Pedido_RomaneioAfterOpen(d); };
  Q_Pedido_Romaneio->AfterScroll = [this](TDataSet *d) { Q_Pedido_RomaneioAfterScroll(d); };
}

// The offered orders take half the width the buttons leave, the load list 10 pixels less.
void TF_AdicionaPedidoRomaneio::AjustaLayout() {
  // With a client width of 1280 and two button panels of 48, 1184 pixels are free: the offered
  // orders get 597 and the load list, aligned to the remaining space, 587. The remarks field then
  // ends level with the button panel, at 597 + 48 - 100 = 545 pixels wide, and never falls below
  // 200.
  const int livre = ClientWidth() - pnBotoes->Width() - pnOrdem->Width();
  GroupBox1->SetWidth((livre + 10) / 2);
  Edit1->SetWidth(std::max(200, GroupBox1->Width() + pnBotoes->Width() - Edit1->Left()));
}

void TF_AdicionaPedidoRomaneio::FormCreate(TComponent *Sender) {
  TF_Single_Form5::FormCreate(Sender);
  SetWindowState(wsMaximized);
}

// Prepares the form for use: the query is chosen first, then its parameters are filled, then it is
// opened. That order matters because the parameters depend on the SQL text and on FIsEquipe.
void TF_AdicionaPedidoRomaneio::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  AjustaLayout();
  existe_romaneio = false;
  FIsRegiao = FIsEquipe = false;
  // the loading-order screen offers every order of the period, whatever the browser shows
  auto lista = NovaConsulta("SELECT COUNT(*) FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2");
  lista->Open();
  // Rows under key 2 in CLAUSULA_IN turn the period off on the plain screen: 0 makes the query's
  // FILTRAR_DATA condition true for any issue date, while 1 applies DATA to DATA_FINAL. The
  // loading-order queries have no such switch and apply the period in every case.
  filtrarData = !carregamento && lista->Fields(0)->AsInteger() > 0 ? 0 : 1;
  // Any filter value other than "R" is treated as a team filter, so exactly one of the two flags
  // is true from here on.
  FIsEquipe = vFiltro_digitacao_pedido != "R";
  FIsRegiao = !FIsEquipe;
  Q_Pedidos->SQL()->SetText((FIsEquipe ? Q_PedidosEquipe : Q_PedidosRegiao)->SQL()->Text());
  // Kept as the text without the delivery filter; turning that filter off or clicking the
  // own-orders box restores it.
  FSQLRomaneio = Q_Pedidos->SQL()->Text();
  CarregaParametrosPedidos();
  Q_Pedidos->Open();
  VerificaRomaneioPendente();
  F_DigitacaoPedido->BuscaPermissaoUsuario();
  const bool somenteMeus = F_DigitacaoPedido->Q_VerificaPermissao->FieldByName("VISUALIZA_PEDIDOS_USUARIO")->AsInteger() == 1;
  // A user restricted to his own orders finds the box ticked and locked on the plain screen. The
  // loading-order screen leaves it unticked, as its queries don't filter by user.
  chkMeusPedidos->SetChecked(somenteMeus && !carregamento);
  chkMeusPedidos->SetEnabled(!somenteMeus);
  for (TControl *c : std::initializer_list<TControl *>{EDT_DataInicial, EDT_DataFinal, B_Filtrar})
    c->SetEnabled(CHK_FiltroData->Checked());
  rdgNomeSocialRazaoSocialPropertiesChange(rdgNomeSocialRazaoSocial);
  // No load list is in hand yet. The handlers of Q_Pedido_Romaneio enable these buttons once one
  // is opened.
  b_Remove->SetEnabled(false);
  b_Remove_Todos->SetEnabled(false);
  b_Sobe->SetEnabled(false);
  b_Desce->SetEnabled(false);
}

// Closes Q_Pedidos and fills the parameters its variants share, but leaves the opening to the
// caller, so that B_FiltrarClick can add the two delivery dates in between. The SQL text must
// already be the intended one.
void TF_AdicionaPedidoRomaneio::CarregaParametrosPedidos() {
  Q_Pedidos->Close();
  // Only one of these parameters exists in the current text, and FIsEquipe is what decided which
  // text was taken.
  if (FIsEquipe) Q_Pedidos->ParamByName("CODIGO_EQUIPE_VENDA")->SetAsString(Trim(F_DigitacaoPedido->EqpVenda()));
  else Q_Pedidos->ParamByName("SEQUENCIAL_REGIAO_VENDA")->SetAsFloat(F_DigitacaoPedido->RegVenda().toInt());
  Q_Pedidos->ParamByName("CODIGO_EMPRESA")->SetAsFloat(F_DigitacaoPedido->EmpresaSelecionada());
  TDataSet *m = F_DigitacaoPedido->MainTable;
  // The period comes from the browser's current record when there is one; with the table closed or
  // empty, the browser's date fields are used instead.
  const bool comDatas = m->Active() && !m->IsEmpty();
  Q_Pedidos->ParamByName("DATA")->SetAsDate(comDatas ? m->FieldByName("DATA")->AsDateTime().date()
                                                     : F_DigitacaoPedido->Data->Date());
  Q_Pedidos->ParamByName("DATA_FINAL")->SetAsDate(comDatas ? m->FieldByName("DATA_FINAL")->AsDateTime().date()
                                                           : F_DigitacaoPedido->DataFinal->Date());
  // FILTRAR_DATA is missing from the delivery-filter and loading-order texts, so it is looked up
  // and set only if found.
  if (TParam *filtrar = Q_Pedidos->Params().FindParam("FILTRAR_DATA")) filtrar->SetAsInteger(filtrarData);
}

// Setting the parameter at the last moment means each opening follows the box as it stands,
// whichever method asked for it. The permission is fetched only if its query isn't open yet.
void TF_AdicionaPedidoRomaneio::Q_PedidosBeforeOpen(TDataSet *) {
  if (!F_DigitacaoPedido->Q_VerificaPermissao->Active()) F_DigitacaoPedido->BuscaPermissaoUsuario();
  Q_Pedidos->ParamByName("VISUALIZA_PEDIDOS_USUARIO")->SetAsInteger(chkMeusPedidos->Checked() ? 1 : 0);
}

void TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen(TDataSet *) {
  Q_Pedidos->FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00");
  Q_Pedidos->FieldByName("PESO_TOTAL_PEDIDO")->SetDisplayFormat("###,###0.000");
  const bool tem = !Q_Pedidos->IsEmpty();
  b_Adiciona->SetEnabled(tem);
  b_Adiciona_Todos->SetEnabled(tem);
}

// Sets the buttons by whether the load list has orders at all; Q_Pedido_RomaneioAfterScroll then
// narrows them for the row under the cursor. B_Sair works the other way round: it is enabled only
// for an empty list.
void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(TDataSet *) {
  Q_Pedido_Romaneio->FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00");
  Q_Pedido_Romaneio->FieldByName("PESO_TOTAL_PEDIDO")->SetDisplayFormat("###,###0.000");
  const bool tem = !Q_Pedido_Romaneio->IsEmpty();
  b_Remove->SetEnabled(tem);
  b_Remove_Todos->SetEnabled(tem);
  // a load list without orders keeps the way out open: nothing of it is left to send
  B_Sair->SetEnabled(!tem);
  MostraContagem();
}

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll(TDataSet *) {
  if (Q_Pedido_Romaneio->IsEmpty()) return;
  // On the plain screen this is the total of the whole load list, on the loading-order screen that
  // of the current order, so the same test locks removal for the list in one case and for the row
  // in the other.
  const bool semLotes = Q_Pedido_Romaneio->FieldByName("QDTE_EXPEDIDO")->AsFloat() <= 0;
  b_Remove->SetEnabled(semLotes);
  b_Remove_Todos->SetEnabled(semLotes);
  const int posicao = Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  // The ends of the list can't move further: with positions 1 to 4, row 1 can't go up and row 4
  // can't go down. MaiorOrdem runs a query, so each step of the cursor, also in the loops of this
  // class, costs one database call.
  b_Sobe->SetEnabled(posicao != 1);
  b_Desce->SetEnabled(posicao != MaiorOrdem());
}

void TF_AdicionaPedidoRomaneio::MostraContagem() {
  Label4->SetCaption(Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()
                         ? Q_Pedido_Romaneio->FieldByName("QUANTIDADE_REGISTROS")->AsString()
                         : QString("0"));
}

// Reloads with whatever text Q_Pedidos holds, so an active delivery filter stays in force after
// orders are added or removed. CarregaParametrosPedidos doesn't touch the two delivery dates; they
// remain as B_FiltrarClick set them.
void TF_AdicionaPedidoRomaneio::AbrePedidos() {
  CarregaParametrosPedidos();
  Q_Pedidos->Open();
}

// The company selected in the browser is part of the condition along with the number, so orders of
// another company don't appear. Reopening loses the current row; callers that must keep it go
// through ReposicionaRegistro.
void TF_AdicionaPedidoRomaneio::AbreRomaneio() {
  Q_Pedido_Romaneio->Close();
  Q_Pedido_Romaneio->ParamByName("CODIGO_EMPRESA")->SetAsFloat(F_DigitacaoPedido->EmpresaSelecionada());
  Q_Pedido_Romaneio->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
  Q_Pedido_Romaneio->Open();
}

int TF_AdicionaPedidoRomaneio::MaiorOrdem() {
  Q_OrdemCarregamento->Close();
  Q_OrdemCarregamento->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
  Q_OrdemCarregamento->Open();
  return Q_OrdemCarregamento->FieldByName("ORDEM")->AsInteger();
}

// Works on the offered orders only, since the load-list query has no QTDE_ZIREVEVI. It tests the
// row under the cursor, so the caller must position the dataset first.
bool TF_AdicionaPedidoRomaneio::Zirevevi(TDataSet *d) const {
  return d->FieldByName("COMPOSICAO")->AsString() == "R" && d->FieldByName("QTDE_ZIREVEVI")->AsInteger() > 0;
}

void TF_AdicionaPedidoRomaneio::ReposicionaRegistro() {
  // The key is taken before AbreRomaneio closes the query, since the current row is gone
  // afterwards. It stays null when there is no row, and the search is then left out.
  const QVariant pedido = Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()
                              ? Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->Value()
                              : QVariant();
  AbreRomaneio();
  if (!pedido.isNull()) Q_Pedido_Romaneio->Locate("SEQUENCIAL_PEDIDO", pedido);
  MostraContagem();
}

// The condition also accepts an order on no load list because AdicionaPedidos assigns positions
// just before the orders join.
void TF_AdicionaPedidoRomaneio::GravaOrdemCarregamento(double Pedido, int Posicao) {
  // an order another clerk put on his load list meanwhile keeps the position it has there
  auto q = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                        " AND (SEQUENCIAL_ROMANEIO IS NULL OR SEQUENCIAL_ROMANEIO = :ROMANEIO)");
  q->ParamByName("ORDEM")->SetAsInteger(Posicao);
  q->ParamByName("PEDIDO")->SetAsFloat(Pedido);
  q->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
  q->ExecSQL();
}

// The load list's orders numbered 1, 2, 3 ... in its row order.
void TF_AdicionaPedidoRomaneio::Renumera() {
  AbreRomaneio();
  // The rows are read completely before anything is written, as the updates change the very column
  // the list is sorted by. If the second of four orders is removed, positions 1, 3, 4 are read
  // with POSICAO 1, 2, 3 and written back that way. The second AbreRomaneio then shows the new
  // numbers.
  std::vector<std::pair<double, int>> posicoes;
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    posicoes.emplace_back(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(),
                          Q_Pedido_Romaneio->FieldByName("POSICAO")->AsInteger());
  for (const auto &[pedido, posicao] : posicoes) GravaOrdemCarregamento(pedido, posicao);
  AbreRomaneio();
}

// Rebuilds clausula_in from the rows, whatever it held before, and so weighs the load list as
// displayed. The loop leaves the cursor at the end. For an empty list the weight label isn't
// touched here; Reinicia resets it.
void TF_AdicionaPedidoRomaneio::PesaRomaneio() {
  clausula_in.clear();
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    clausula_in += (clausula_in.isEmpty() ? "" : ",") + Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
  if (!Q_Pedido_Romaneio->IsEmpty()) AtualizaPeso();
}

void TF_AdicionaPedidoRomaneio::AtualizaPeso() {
  if (clausula_in.isEmpty()) {
    Label5->SetCaption("0.000");
    return;
  }
  // The keys are passed through the CLAUSULA_IN table under key 0, which RemovePedidos uses too;
  // clearing it before and after keeps one operation's orders out of the other's.
  LimpaClausulaIn(0);
  for (const QString &k : clausula_in.split(',', Qt::SkipEmptyParts)) InsereClausulaIn(0, k.toDouble());
  // The loading-order screen adds the items itself: a 'P' item's quantity already is its weight,
  // any other is multiplied by the product's gross weight. A 'P' item of 120 and 10 units of 2.5
  // kg give 145.000 KG. The plain screen leaves the calculation to the database function that also
  // fills PESO_TOTAL_PEDIDO.
  auto q = NovaConsulta(carregamento ? "SELECT /*PRG# 6544*/ NVL(SUM(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P'"
                                       " THEN NVL(IT.QUANTIDADE, 0) ELSE NVL(PR.PESO_BRUTO * IT.QUANTIDADE, 0) END), 0) PESO"
                                       " FROM KOVRA_VEN.ITEM_PEDIDO IT JOIN KOVRA_VEN.PRODUTO PR"
                                       " ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO WHERE IT.SEQUENCIAL_PEDIDO IN"
                                       " (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"
                                     : "SELECT NVL(SUM(KOVRA_VEN.CALCULA_PESO_ITENS_PEDIDO(NUMERO)), 0) PESO"
                                       " FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0");
  q->Open();
  Label5->SetCaption(FormatFloat("###,###,##0.000", q->FieldByName("PESO")->AsFloat()) + " KG");
  LimpaClausulaIn(0);
}

// Gives a null value both when the order has no category row and when the category has no cost
// object; CriaRomaneio then stores NULL in the new load list.
QVariant TF_AdicionaPedidoRomaneio::BuscaObjetoCusto(double Pedido) {
  auto q = NovaConsulta("SELECT CP.CODIGO_OBJETO_CUSTO FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP"
                        " ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO");
  q->ParamByName("PEDIDO")->SetAsFloat(Pedido);
  q->Open();
  return q->IsEmpty() || q->Fields(0)->IsNull() ? QVariant() : q->Fields(0)->Value();
}

// Returns normally if no order of the load list was integrated or the user holds the right to
// change such a list. Otherwise it warns and calls Abort, which raises a silent exception, so
// callers have no result to test and nothing after the call runs.
void TF_AdicionaPedidoRomaneio::ValidaRomaneioIntegrado(double Romaneio) {
  Q_VerificaRoteirizacao->Close();
  Q_VerificaRoteirizacao->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  Q_VerificaRoteirizacao->Open();
  if (Q_VerificaRoteirizacao->FieldByName("POSSUI_ROTEIRIZACAO")->AsInteger() != 1) return;
  F_DigitacaoPedido->BuscaPermissaoUsuario();
  if (F_DigitacaoPedido->Q_VerificaPermissao->FieldByName("PERMITE_ALTERAR_ROM_INTEGRADO")->AsInteger() == 1) return;
  MessageDlg("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no " +
                 Q_VerificaRoteirizacao->FieldByName("ROTEIRIZADOR")->AsString() + "! Verifique!",
             mtWarning, {mbOK});
  Abort();
}

// On true, sequencial_romaneio holds the number to use, and existe_romaneio is true if the clerk
// chose a list that was already there. A false result means the choice was cancelled. The header
// of a new list is read from the row under the cursor of Q_Pedidos, so the caller must place it
// beforehand.
bool TF_AdicionaPedidoRomaneio::CriaRomaneio() {
  // The freight falls back in steps: the order's own, then the company's default, then "0" when
  // that is missing or empty as well.
  QString frete = Q_Pedidos->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString();
  if (frete.isEmpty()) {
    auto p = NovaConsulta("SELECT FRETE_PADRAO FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p->ParamByName("EMPRESA")->SetAsFloat(Q_Pedidos->FieldByName("CODIGO_EMPRESA")->AsFloat());
    p->Open();
    frete = p->IsEmpty() || p->Fields(0)->AsString().isEmpty() ? QString("0") : p->Fields(0)->AsString();
  }
  F_DigitacaoPedido->BuscaPermissaoUsuario();
  const bool podeEscolher = F_DigitacaoPedido->Q_VerificaPermissao->FieldByName("ALTERAR_PEDIDOS")->AsInteger() == 1;
  // Only a user with ALTERAR_PEDIDOS = 1 is asked; for others the first operand ends the test and
  // a new load list is made without a question.
  if (podeEscolher && MessageDlg("Deseja gerar um novo romaneio? ", mtConfirmation, {mbYes, mbNo}) != mrYes) {
    // only "&Ok" hands a load list over: a cancel or the window's close box chooses none
    existe_romaneio = false;
    MostraDialogoPedido(F_DigitacaoPedidoSelecionaRomaneio, this, [this](TF_DigitacaoPedidoSelecionaRomaneio &d) {
      d.vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    });
    if (!existe_romaneio) return false;
    ValidaRomaneioIntegrado(sequencial_romaneio.toDouble());
    // An existing list with a zirevevi order can't take further orders. Number and flag are
    // cleared before Abort, so the next attempt doesn't start from the rejected list.
    Q_Zirevevi->Close();
    Q_Zirevevi->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
    Q_Zirevevi->Open();
    if (Q_Zirevevi->FieldByName("QTDE")->AsInteger() > 0) {
      MessageDlg(ZireveviPorRomaneio, mtError, {mbOK});
      existe_romaneio = false;
      sequencial_romaneio.clear();
      Abort();
    }
    return true;
  }
  const double chave = RetornaProximoSequencial("Kovra_Ven.SQ_Romaneio");
  sequencial_romaneio = QString::number(qint64(chave));
  // EXPEDIDO starts at 0, which the pending search and the check in b_EnviarClick both read as not
  // sent. The departure date is taken from the order's issue date.
  auto q = NovaConsulta(
      "INSERT INTO KOVRA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA,"
      " USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE, EXPEDIDO, SITUACAO)"
      " VALUES (:ROMANEIO, :EMPRESA, SYSDATE, :DATA_SAIDA, :REGIAO, :USUARIO, :OBJETO_CUSTO, :FRETE, 0, 'A')");
  q->ParamByName("ROMANEIO")->SetAsFloat(chave);
  q->ParamByName("EMPRESA")->SetAsFloat(Q_Pedidos->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("DATA_SAIDA")->SetAsDateTime(Q_Pedidos->FieldByName("DATA_EMISSAO")->AsDateTime());
  q->ParamByName("REGIAO")->SetValue(Q_Pedidos->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
  q->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  q->ParamByName("OBJETO_CUSTO")->SetValue(BuscaObjetoCusto(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()));
  q->ParamByName("FRETE")->SetAsFloat(frete.toDouble());
  q->ExecSQL();
  return true;
}

// Tests the row under the cursor of Q_Pedidos. An empty production status, "ES" and "FI" let the
// order through, and so does any status if the company doesn't produce to order. A true result has
// already shown the message, so callers simply skip the order.
bool TF_AdicionaPedidoRomaneio::EmProducao() {
  const QString situacao = Q_Pedidos->FieldByName("SITUACAO_PRODUCAO")->AsString();
  if (situacao.isEmpty() || situacao == "ES" || situacao == "FI" ||
      F_DigitacaoPedido->Q_Empresa->FieldByName("UTILIZA_PRODUCAO_ENCOMENDA")->AsInteger() != 1)
    return false;
  MessageDlg("Atenção! Pedido " + QString::number(qint64(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat())) +
                 " está em produção! É necessário fazer a Liberação para Expedição antes de incluir no Romaneio.",
             mtInformation, {mbOK});
  return true;
}

void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<double> &Pedidos, const QString &Romaneio,
                                                      int Posicao) {
  for (double pedido : Pedidos) {
    // The checks below read customer and company from the current row, so the order is located
    // first; one that is no longer offered is passed over. This must run before AbrePedidos
    // reloads the list, because joined orders disappear from it.
    if (!Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    const QString chave = QString::number(qint64(pedido));
    if (EmProducao()) continue;
    if (!F_DigitacaoPedido->validaClienteInadimplenteRomaneio(Q_Pedidos->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                                              Q_Pedidos->FieldByName("CODIGO_CLIENTE")->AsFloat()))
      continue;
    // Another clerk may have taken the order meanwhile: it joins only while on no load list.
    auto q = NovaConsulta(QString("UPDATE KOVRA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO,"
                                  " USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA") +
                          (Posicao >= 0 ? ", ORDEM_CARREGAMENTO = :ORDEM" : "") +
                          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO IS NULL");
    // A negative Posicao leaves the stored position alone, and the SQL then has no ORDEM parameter
    // to set.
    if (Posicao >= 0) q->ParamByName("ORDEM")->SetAsInteger(Posicao);
    q->ParamByName("ROMANEIO")->SetAsFloat(Romaneio.toDouble());
    q->ParamByName("USUARIO")->SetAsString(F_DigitacaoPedido->usuarioInclusaoRomaneio);
    q->ParamByName("DATA")->SetAsDateTime(DateTimeToQDateTime(F_DigitacaoPedido->dataInclusaoRomaneio));
    q->ParamByName("PEDIDO")->SetAsFloat(pedido);
    q->ExecSQL();
    // One changed row means the order joined. With none, the order is read again: if it is already
    // on this very load list there is nothing to report, otherwise the message names the list that
    // holds it.
    if (q->RowsAffected() == 1) continue;
    const QVariant outro = RetornaCampo("KOVRA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", {}, pedido);
    if (outro.toString() == Romaneio) continue;
    MessageDlg("Atenção! O pedido " + chave + " já foi incluído no Romaneio " + outro.toString() +
                   " por outro usuário e não foi incluído neste romaneio.",
               mtWarning, {mbOK});
  }
}

// Handles both add buttons: sorts the chosen orders into zirevevi and others, obtains a load list
// if none is in hand, joins the orders, then reloads and renumbers. A refusal ends in Abort, which
// also stops whatever called it.
void TF_AdicionaPedidoRomaneio::AdicionaPedidos(bool Todos) {
  clausula_in.clear();
  // Adding all works on a fresh reading of the offered orders. A selection must not be reloaded,
  // as the marked rows belong to the dataset as it is open now.
  if (Todos) AbrePedidos();
  if (!Todos && DBGrid1->SelectedRows()->Count() == 0) {
    MessageDlg("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", mtError,
               {mbOK});
    Abort();
  }
  if (Q_Pedidos->IsEmpty()) return;
  // the chosen orders in list order, apart the zirevevi ones
  std::vector<double> outros, zirevevi;
  QString chavesZirevevi;
  // The loop below moves the cursor through the list, but a new load list takes its header from
  // the row the clerk had focused, so that row is remembered and restored.
  const TBookmark focado = Q_Pedidos->GetBookmark();
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    if (!Todos && !DBGrid1->SelectedRows()->CurrentRowSelected()) continue;
    const double pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    if (Zirevevi(Q_Pedidos)) {
      zirevevi.push_back(pedido);
      chavesZirevevi += QString::number(qint64(pedido)) + ", ";
    } else {
      outros.push_back(pedido);
    }
  }
  if (Todos) Q_Pedidos->First();
  else Q_Pedidos->GotoBookmark(focado);
  const QString aviso = " É necessário criar um Romaneio para cada Pedido de Representante do tipo Zirevevi! Os pedidos: " +
                        chavesZirevevi + "não serão incluidos no romaneio!";
  std::vector<double> lote;
  bool novo = false;
  if (!Q_Pedido_Romaneio->Active()) {
    sequencial_romaneio.clear();
    // A zirevevi order needs a load list to itself. Two of them with nothing else are refused;
    // three ordinary ones with two zirevevi give a list of the three and a notice about the two; a
    // single zirevevi alone goes through.
    if (zirevevi.size() > 1 && outros.empty()) {
      MessageDlg(ZireveviPorRomaneio, mtError, {mbOK});
      Abort();
    }
    if (!zirevevi.empty() && !outros.empty()) MessageDlg(aviso, mtInformation, {mbOK});
    lote = outros.empty() ? zirevevi : outros;
    // a new load list takes its number only for an order that can join it: orders still in
    // production are told apart first, and with none left no load list is made
    const TBookmark cursor = Q_Pedidos->GetBookmark();
    std::vector<double> prontos;
    for (double pedido : lote)
      if (Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido) && !EmProducao()) prontos.push_back(pedido);
    // Locate has moved the cursor during the production check, and CriaRomaneio reads the current
    // row.
    Q_Pedidos->GotoBookmark(cursor);
    if (prontos.empty()) Abort();
    lote = prontos;
    novo = true;
    // the load list's header comes from the order under the cursor: the focused one, or the
    // first one when all are added
    if (!CriaRomaneio()) Abort();
    GroupBox2->SetCaption(" Romaneio Número - " + sequencial_romaneio);
  } else {
    // Reloading first makes the zirevevi test see the orders the list holds in the database now,
    // including changes made elsewhere since it was displayed.
    AbreRomaneio();
    if (Q_Pedido_Romaneio->FieldByName("ZIREVEVI")->AsInteger() > 0) {
      MessageDlg("O Romaneio já possui um representante Zirevevi. Crie um novo Romaneio!! ", mtInformation, {mbOK});
      Abort();
    }
    if (Zirevevi(Q_Pedidos)) {
      MessageDlg(aviso, mtInformation, {mbOK});
      if (outros.empty()) Abort();
    }
    lote = outros;
  }
  // Appending continues after the highest position: if that is 4, two orders get 5 and 6. The
  // positions are written here only for a list that existed before; one made on this screen gets
  // its numbers from Renumera after the orders have joined.
  ordem_carregamento = MaiorOrdem();
  for (double pedido : lote) {
    if (existe_romaneio) GravaOrdemCarregamento(pedido, ordem_carregamento + 1);
    clausula_in += (clausula_in.isEmpty() ? "" : ",") + QString::number(qint64(pedido));
    ++ordem_carregamento;
  }
  IncluiPedidosRomaneio(lote, sequencial_romaneio);
  AbrePedidos();
  AbreRomaneio();
  // none joined after all (a customer in arrears): the new load list goes again
  if (novo && Q_Pedido_Romaneio->IsEmpty()) {
    // The deletion needs sequencial_romaneio, which Reinicia clears, so it has to come first.
    ExcluiRomaneioVazio();
    Reinicia();
    return;
  }
  // a load list made here is numbered anew, the new orders after the old ones
  if (!existe_romaneio) Renumera();
  else AbreRomaneio();
  Q_Pedido_Romaneio->Last();
  PesaRomaneio();
  // From here the way out is to send the load list or empty it; FormClose applies the same rule to
  // the window's close box on the plain screen.
  B_Sair->SetEnabled(false);
  b_enviar->SetEnabled(true);
  ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(TComponent *) { AdicionaPedidos(false); }
void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(TComponent *) { AdicionaPedidos(true); }

// All orders are checked before the first change, so a single invoiced one ('F') leaves the whole
// selection where it is. False means the message has been shown and nothing was written.
bool TF_AdicionaPedidoRomaneio::RemovePedidos(const std::vector<double> &Pedidos) {
  for (double pedido : Pedidos) {
    if (RetornaCampo("KOVRA_VEN.PEDIDO", "SITUACAO", "SEQUENCIAL_PEDIDO", {}, pedido).toString() == "F") {
      MessageDlg("Operação não Permitida! O Pedido (" + QString::number(qint64(pedido)) + "), está Faturado!", mtError,
                 {mbOK});
      return false;
    }
  }
  LimpaClausulaIn(0);
  for (double pedido : Pedidos) InsereClausulaIn(0, pedido);
  // The load list is part of the condition, so an order that has meanwhile moved to another list
  // keeps its place there. The position goes back to 0, the mark for none.
  auto q = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0"
                        " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"
                        " AND SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
  q->ExecSQL();
  LimpaClausulaIn(0);
  return true;
}

// The conditions sit in the DELETE itself, so a list that gained an order since the last reading,
// or that belongs to another user, is left alone without an error. It works on sequencial_romaneio
// and must run before Reinicia.
void TF_AdicionaPedidoRomaneio::ExcluiRomaneioVazio() {
  // the loading-order screen keeps a load list that items of the expedition refer to
  auto q = NovaConsulta(QString("DELETE FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO"
                                " AND R.USUARIO_VISTO = USER AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO P"
                                " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)") +
                        (carregamento ? " AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_ROMANEIO IR"
                                        " WHERE IR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)"
                                      : ""));
  q->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
  q->ExecSQL();
}

// Returns the form to having no load list in hand. Closing Q_Pedido_Romaneio is the decisive step,
// as AdicionaPedidos takes a closed query as the cue to create a list and FormClose as permission
// to hide. The database isn't changed, and anything that needs the number must be done before.
void TF_AdicionaPedidoRomaneio::Reinicia() {
  Q_Pedido_Romaneio->Close();
  Label4->SetCaption("0");
  Label5->SetCaption("0.000");
  GroupBox2->SetCaption("Romaneio");
  B_Sair->SetEnabled(true);
  b_enviar->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_Remove_Todos->SetEnabled(false);
  b_Sobe->SetEnabled(false);
  b_Desce->SetEnabled(false);
  sequencial_romaneio.clear();
  clausula_in.clear();
  existe_romaneio = false;
  VerificaRomaneioPendente();
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick(TComponent *) {
  if (!Q_Pedido_Romaneio->Active() || DBGrid2->SelectedRows()->Count() == 0) {
    MessageDlg("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", mtError,
               {mbOK});
    Abort();
  }
  std::vector<double> pedidos;
  // The keys are collected before anything is removed, because the selection is tied to the rows
  // as they are open now and AbreRomaneio replaces them.
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    if (DBGrid2->SelectedRows()->CurrentRowSelected())
      pedidos.push_back(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  if (!RemovePedidos(pedidos)) Abort();
  AbrePedidos();
  AbreRomaneio();
  // While orders remain, the weight is computed again and the gaps in the positions are closed.
  // When the last one has gone, the list itself is deleted and the form starts over.
  if (!Q_Pedido_Romaneio->IsEmpty()) {
    PesaRomaneio();
    Renumera();
    MostraContagem();
    return;
  }
  ExcluiRomaneioVazio();
  Reinicia();
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(TComponent *) {
  if (!Q_Pedido_Romaneio->Active()) return;
  std::vector<double> pedidos;
  // on the loading-order screen an order with picked batches stays on its load list
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    if (!carregamento || Q_Pedido_Romaneio->FieldByName("QDTE_EXPEDIDO")->AsFloat() == 0)
      pedidos.push_back(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  if (!RemovePedidos(pedidos)) Abort();
  AbrePedidos();
  AbreRomaneio();
  // If orders with picked batches stayed behind, the load list is kept. The form lets go of it in
  // either case, and b_Romaneio can bring it up again while it counts as pending for the user.
  if (Q_Pedido_Romaneio->IsEmpty()) ExcluiRomaneioVazio();
  Reinicia();
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(TComponent *) {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  // The package procedure does the exchange and the block commits by itself, so the new order is
  // permanent at once. ReposicionaRegistro then finds the same order again at its new position,
  // and a second click moves it further.
  auto q = NovaConsulta("BEGIN KOVRA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:ROMANEIO, :PEDIDO); COMMIT; END;");
  q->ParamByName("ROMANEIO")->SetAsFloat(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q->ParamByName("PEDIDO")->SetAsFloat(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->ExecSQL();
  ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::b_DesceClick(TComponent *) {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  auto q = NovaConsulta("BEGIN KOVRA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:ROMANEIO, :PEDIDO); COMMIT; END;");
  q->ParamByName("ROMANEIO")->SetAsFloat(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q->ParamByName("PEDIDO")->SetAsFloat(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  q->ExecSQL();
  ReposicionaRegistro();
}

void TF_AdicionaPedidoRomaneio::VerificaRomaneioPendente() {
  // A null EXPEDIDO counts as not sent. The button is shown only while the database user has at
  // least one such load list, and b_RomaneioClick offers the lists by the same condition.
  auto q = NovaConsulta("SELECT COUNT(*) FROM KOVRA_VEN.ROMANEIO WHERE USUARIO_VISTO = USER AND NVL(EXPEDIDO, 0) = 0");
  q->Open();
  const bool pendente = q->Fields(0)->AsInteger() > 0;
  b_Romaneio->SetVisible(pendente);
  b_Romaneio->SetEnabled(pendente);
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(TComponent *) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open("SELECT SEQUENCIAL_ROMANEIO \"Romaneio\", DATA \"Data\" FROM KOVRA_VEN.ROMANEIO"
                          " WHERE USUARIO_VISTO = USER AND NVL(EXPEDIDO, 0) = 0",
                          1, escolhido, {}, pgWordSearch, 2, 1);
  // A null value means nothing was chosen, and the load list in hand stays as it is.
  if (escolhido.isNull()) return;
  // Checked while sequencial_romaneio still has its old value, so a refusal, which raises an
  // exception, doesn't put the form on the rejected list.
  ValidaRomaneioIntegrado(escolhido.toDouble());
  sequencial_romaneio = QString::number(escolhido.toLongLong());
  // On the loading-order screen a reopened list counts as existing: orders added to it are
  // appended after the highest position, and the others keep theirs instead of being renumbered.
  if (carregamento) existe_romaneio = true;
  AbreRomaneio();
  GroupBox2->SetCaption(" Romaneio Número - " + sequencial_romaneio);
  for (TButton *b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce}) b->SetEnabled(true);
  B_Sair->SetEnabled(Q_Pedido_Romaneio->IsEmpty());
  b_enviar->SetEnabled(true);
}

// Sends the load list in two stages. The checks that may ask the clerk something come first,
// outside the transaction started here; then the list is locked, verified again, reversed if the
// company works that way, and marked as sent. Most refusals leave through Abort, so the load list
// stays in hand.
void TF_AdicionaPedidoRomaneio::b_EnviarClick(TComponent *) {
  const double romaneio = sequencial_romaneio.toDouble();
  if (sequencial_romaneio.isEmpty()) return;
  if (!F_DigitacaoPedido->ValidaTipoFretePedidoRomaneio(romaneio)) Abort();
  const double empresa = Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()
                             ? Q_Pedido_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat()
                             : F_DigitacaoPedido->EmpresaSelecionada();
  // the loading-order screen checks its customers in every case
  if (carregamento || VerificaConsultaSefaz("ROMANEIO", empresa, 0)) {
    auto consulta = std::make_unique<TF_ExpedicaoNovoConsultaClienteSefaz>(this);
    consulta->gerenciaConsultaClienteSefaz(romaneio);
    // A blocked customer stops the sending outright. Orders that merely couldn't be consulted may
    // pass, but only if the clerk agrees and validarPedidosSemConsulta accepts them as well.
    if (consulta->bloqueado) {
      MessageDlg("OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + sequencial_romaneio + ") possui Cliente(s) Bloqueado(s). \r" +
                     consulta->sMsg,
                 mtError, {mbOK});
      Abort();
    }
    if (consulta->qtdeNaoConsultado > 0) {
      if (MessageDlg("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para "
                     "Expedição?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes)
        Abort();
      if (!consulta->validarPedidosSemConsulta()) Abort();
    }
  }
  TDatabase *banco = F_DigitacaoPedido->MainTable->Database();
  // A transaction is started only if the connection has none open; otherwise the work below joins
  // the one in progress.
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    // The load list is held while it is sent and read again: another clerk's send or
    // change in between is seen here, not overwritten.
    auto trava = NovaConsulta("SELECT EXPEDIDO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO FOR UPDATE");
    trava->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    trava->Open();
    if (trava->IsEmpty() || trava->FieldByName("EXPEDIDO")->AsInteger() == 1) {
      // Rolled back before the message is shown, so the row lock isn't held while the dialog waits
      // for an answer. The Abort below also passes through the catch block, where the
      // InTransaction test prevents a second rollback.
      banco->Rollback();
      MessageDlg("Atenção! O romaneio " + sequencial_romaneio + " já foi enviado para a expedição ou não existe mais.",
                 mtWarning, {mbOK});
      Reinicia();
      Abort();
    }
    // Counted in the database under the lock rather than taken from the grid, which may be out of
    // date by now.
    auto pedidos = NovaConsulta("SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
    pedidos->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    pedidos->Open();
    if (pedidos->Fields(0)->AsInteger() == 0) {
      banco->Rollback();
      MessageDlg("Atenção! O romaneio " + sequencial_romaneio + " não possui pedidos.", mtWarning, {mbOK});
      Abort();
    }
    // positions are a delivery order to reverse on the plain screen only
    if (!carregamento) {
      auto parametro =
          NovaConsulta("SELECT UTILIZA_ORDEM_ENTREGA FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
      parametro->ParamByName("EMPRESA")->SetAsFloat(F_DigitacaoPedido->EmpresaSelecionada());
      parametro->Open();
      // Without a parameter row the direction is unknown, and the list isn't sent. With a row,
      // only the value 1 reverses the positions; anything else sends them as they are.
      if (parametro->IsEmpty()) {
        banco->Rollback();
        MessageDlg("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ",
                   mtWarning, {mbOK});
        Abort();
      }
      if (parametro->Fields(0)->AsInteger() == 1) {
        Q_Inverte_Ordem->ParamByName("p_sequencial_romaneio")->SetAsFloat(romaneio);
        Q_Inverte_Ordem->ExecSQL();
      }
    }
    auto envia = NovaConsulta("UPDATE KOVRA_VEN.ROMANEIO SET EXPEDIDO = 1, OBSERVACOES = :OBSERVACOES"
                              " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
    envia->ParamByName("OBSERVACOES")->SetAsString(Edit1->Text());
    envia->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    envia->ExecSQL();
    if (banco->InTransaction()) banco->Commit();
  } catch (...) {
    // Errors and Abort alike undo the reversal and the sent mark together. The exception is passed
    // on, so Abort stays silent and a database error still reaches the user.
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  // the next step named: the load list reaches the invoicing screen once the expedition loads it
  MessageDlg("Romaneio " + sequencial_romaneio +
                 " enviado para a expedição!\nDepois de carregado (Vendas › Carregamento de Romaneios › Carregar),"
                 " ele aparece no Faturamento.",
             mtInformation, {mbOK});
  Reinicia();
  Edit1->Clear();
}

// With no load list in hand, or an empty one, the window closes normally. Otherwise the plain
// screen asks whether to send the list, and a no removes all its orders.
void TF_AdicionaPedidoRomaneio::FormClose(TComponent *, TCloseAction &Action) {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  // the form stays while its load list is assembled, unless it is sent or emptied; the
  // loading-order screen leaves that to the clerk
  Action = caNone;
  if (carregamento) return;
  // Set only on the last line of the callback. If sending or removing is refused and raises an
  // exception, it stays false and the form remains open with its load list.
  bool concluido = false;
  Application->Invoke(this, [&] {
    if (MessageDlg("Deseja enviar o romaneio gerado para expedição ?", mtConfirmation, {mbYes, mbNo}) == mrYes)
      b_EnviarClick(b_enviar);
    else
      b_Remove_TodosClick(b_Remove_Todos);
    concluido = true;
  });
  // Both ways end in Reinicia when they succeed, so a closed query confirms that the list was sent
  // or let go.
  if (concluido && !Q_Pedido_Romaneio->Active()) Action = caHide;
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TComponent *) {
  // A change of the box while the form isn't visible must not reload anything; the list is
  // reloaded for clicks on the visible form.
  if (!Visible()) return;
  Q_Pedidos->Close();
  // Going back to the stored text drops an active delivery filter, even if its box is still
  // ticked, until B_Filtrar is clicked again.
  Q_Pedidos->SQL()->SetText(FSQLRomaneio);
  AbrePedidos();
  VerificaRomaneioPendente();
}

void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(TComponent *) {
  const bool marcado = CHK_FiltroData->Checked();
  for (TControl *c : std::initializer_list<TControl *>{EDT_DataInicial, EDT_DataFinal, B_Filtrar}) c->SetEnabled(marcado);
  // Ticking the box only proposes today for both dates and unlocks the fields; the list changes
  // when B_Filtrar is clicked. Unticking clears the dates and reloads at once.
  if (marcado) {
    EDT_DataInicial->SetDate(CurrentDate());
    EDT_DataFinal->SetDate(CurrentDate());
    return;
  }
  EDT_DataInicial->SetDate({});
  EDT_DataFinal->SetDate({});
  // without the box the offered orders are those of the period again
  if (!Visible()) return;
  Q_Pedidos->Close();
  Q_Pedidos->SQL()->SetText(FSQLRomaneio);
  AbrePedidos();
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(TComponent *) {
  if (!CHK_FiltroData->Checked()) return;
  Q_Pedidos->Close();
  // The text is replaced first, because the two delivery dates exist only in this variant. The
  // issue-date period still applies, so an order must satisfy both ranges to be offered.
  Q_Pedidos->SQL()->SetText((FIsEquipe ? Q_PedidoEquipeFiltroData : Q_PedidoRegiaoFiltroData)->SQL()->Text());
  CarregaParametrosPedidos();
  Q_Pedidos->ParamByName("DATA_INICIAL_FILTRO")->SetAsDate(EDT_DataInicial->Date());
  Q_Pedidos->ParamByName("DATA_FINAL_FILTRO")->SetAsDate(EDT_DataFinal->Date());
  Q_Pedidos->Open();
}

void TF_AdicionaPedidoRomaneio::CliqueTitulo(TColumn *Column) {
  OrdenaColunaPorMarcadores(Column, TVarianteMarcadores::EntryGrid5);
}

void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TComponent *) {
  const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
  for (TDBGrid *g : {DBGrid1, DBGrid2}) {
    // Index 5 is the customer's name in both grids, whose column lists are built in the
    // constructor. Only field and title change; both queries select the two names, so nothing is
    // reloaded.
    TColumn *c = g->Columns(5);
    c->SetFieldName(razao ? "RAZAO_SOCIAL_CLIENTE" : "FANTASIA");
    c->SetCaption(razao ? "Razão Social" : "Nome Fantasia");
  }
}
