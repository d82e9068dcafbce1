// The note's discount and accessory expenses spread over its items after the clerk changes
// them in the header: every item's shares and ICMS, its financial distribution, the
// rounding residues, the unit costs and the tax lines, all in one transaction, so a failure
// leaves every item as it was and gives the header its old amounts back.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "U_KOVRA.h"

#include <Dialogs.h>
#include <StatementQueue.h>
#include <SysUtils.h>

#include <utility>

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens() {
  // 1
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 && Nota("VALOR_SERVICO")->AsFloat() == 0) {
    MessageDlg("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!", mtError, {mbOK});
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    Abort();
  }
  // 2
  if (new_total_produtos == old_total_produtos && new_despesas_acessorias == old_despesas_acessorias &&
      new_descontos == old_descontos)
    return;
  if (new_despesas_acessorias <= 0 && old_despesas_acessorias <= 0 && new_descontos <= 0 && old_descontos <= 0) return;
  // 3
  auto q = NovaConsulta("SELECT MAX(NVL(TRIBUTACAO_ALTERADA_MANUAL, 0)) MAXIMO, COUNT(TRIBUTACAO_ALTERADA_MANUAL) ITENS\n"
                        "FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                        {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  q->Open();
  if (q->FieldByName("ITENS")->AsInteger() == 0) return;
  auto restaura = [this] {
    if (!Editando()) MainTable->Edit();
    Nota("TOTAL_PRODUTOS")->SetAsFloat(old_total_produtos);
    Nota("DESCONTOS")->SetAsFloat(old_descontos);
    Nota("DESPESAS_ACESSORIAS")->SetAsFloat(old_despesas_acessorias);
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
  };
  if (q->FieldByName("MAXIMO")->AsInteger() == 1 &&
      MessageDlg("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
                 "reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                 mtWarning, {mbYes, mbNo}) != mrYes) {
    restaura();
    return;
  }
  try {
    // the spread is undone whole on any failure (inside the caller's transaction too): one
    // savepoint or transaction for it, none per statement
    TDatabase::ApplyScope rateio(Q_Item_Entrada->Database(), false);
    ReprocessaItensNota();
    rateio.Release();
  } catch (const std::exception &e) {
    // a lost connection has undone the work already; the header still takes its old amounts
    restaura();
    try {
      AbreDaNota(Q_Item_Entrada);
    } catch (const std::exception &) {
    }
    throw Exception("O rateio do desconto e das despesas da nota " + Nota("NOTA_ENTRADA")->AsString() +
                    " não foi feito e os itens ficaram como estavam: " + QString::fromUtf8(e.what()));
  }
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::ReprocessaItensNota() {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // The walk reads the items Q_Item_Entrada shows (its joins are on the tables' keys, so the
  // same rows in the same order), with only the columns it takes and the note's own-discount
  // sum: the grid is reopened once, after the writes, to show what they stored.
  auto itens = NovaConsulta(
      "SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.ICMS, I.REDUCAO_ICMS,\n"
      "  I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE, I.DESTACA_IPI_BASE_CALCULO_ICMS, I.VALOR_IPI, I.VALOR_MERCADORIA,\n"
      "  I.VALOR_FRETE, ST.CODIGO_TIPO_TRIBUTACAO, I.NAO_CONSIDERA_DESCONTO, I.ICMS_DIFERIDO, I.VALOR_DESCONTO_ITEM,\n"
      "  (SELECT NVL(SUM(X.VALOR_DESCONTO_ITEM), 0) FROM KOVRA_MAT.ITEM_ENTRADA X\n"
      "    WHERE X.SEQUENCIAL_NOTA_ENTRADA = :N) DESCONTO_PROPRIO\n"
      "FROM KOVRA_MAT.ITEM_ENTRADA I\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
      "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
      "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0\n"
      "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
      {{"N", nota}});
  itens->Open();
  TDataSet *i = itens.get();
  // the ICMS routine asks the company's country once per item: once for the whole spread
  TConfiguracaoDaExecucao configuracao;
  const double desconto = !i->IsEmpty() && i->FieldByName("DESCONTO_PROPRIO")->AsFloat() == 0
                              ? Nota("DESCONTOS")->AsFloat()
                              : 0;
  // one update and one distribution call per item, in the walk's order, sent together after
  // it (nothing in the walk reads what they write) and committed with the whole redistribution
  TStatementQueue escritas(Q_Item_Entrada->Database());
  TQuery *atualiza = Q_Atualiza_Item;
  atualiza->SQL()->SetText(
      "UPDATE KOVRA_MAT.ITEM_ENTRADA SET DESPESAS_ACESSORIAS = :DESPESAS, ACRESCIMO_NOTA = :DESPESAS, ICMS = :ICMS,\n"
      "  REDUCAO_ICMS = :REDUCAO, BASE_CALCULO_ICMS = :BASE, VALOR_ICMS_NFE = :VALOR, TRIBUTACAO_ALTERADA_MANUAL = 0,\n"
      "  DESCONTO_NOTA = :DESCONTO, LIBERADO_VALOR_ICMS_NFE = 0, LIBERADO_VALOR_IPI_NFE = 0, LIBERADO_VALOR_PIS_NFE = 0,\n"
      "  LIBERADO_VALOR_COFINS_NFE = 0, LIBERADO_VALOR_ISS = 0\n"
      "WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM");
  auto distribuicao = NovaConsulta(
      "BEGIN\n  KOVRA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA,\n"
      "    :OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA, :NEW_DESPESAS_ACESSORIAS);\nEND;");
  for (i->First(); !i->Eof(); i->Next()) {
    auto f = [i](const char *c) { return i->FieldByName(c); };
    const double despesasAntes = f("DESPESAS_ACESSORIAS")->AsFloat(), descontoAntes = f("DESCONTO_NOTA")->AsFloat();
    double icms = f("ICMS")->AsFloat(), reducao = f("REDUCAO_ICMS")->AsFloat(), base = f("BASE_CALCULO_ICMS")->AsFloat(),
           valor = f("VALOR_ICMS_NFE")->AsFloat(), descontoNota = descontoAntes, despesas = despesasAntes;
    const double ipi = f("DESTACA_IPI_BASE_CALCULO_ICMS")->AsInteger() == 1 ? f("VALOR_IPI")->AsFloat() : 0;
    CalculaICMSItemEntrada(icms, reducao, base, desconto, f("VALOR_MERCADORIA")->AsFloat(),
                           Nota("TOTAL_PRODUTOS")->AsFloat() + Nota("VALOR_SERVICO")->AsFloat(),
                           Nota("DESPESAS_ACESSORIAS")->AsFloat(), f("VALOR_FRETE")->AsFloat(), ipi,
                           f("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 0, descontoNota, despesas, valor, 1, 1, nota,
                           f("SEQUENCIAL_ITEM_ENTRADA")->AsFloat(), f("NAO_CONSIDERA_DESCONTO")->AsInteger(), 0,
                           f("ICMS_DIFERIDO")->AsFloat(), f("VALOR_DESCONTO_ITEM")->AsFloat(), 0, 0);
    for (auto [nome, v] : {std::pair{"DESPESAS", despesas}, std::pair{"ICMS", icms}, std::pair{"REDUCAO", reducao},
                           std::pair{"BASE", base}, std::pair{"VALOR", valor}, std::pair{"DESCONTO", descontoNota},
                           std::pair{"ITEM", f("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()}})
      atualiza->ParamByName(nome)->SetAsFloat(v);
    escritas.Add(atualiza);
    for (auto [nome, v] : {std::pair{"SEQUENCIAL_ITEM_ENTRADA", f("SEQUENCIAL_ITEM_ENTRADA")->AsFloat()},
                           std::pair{"OLD_DESCONTO_NOTA", descontoAntes}, std::pair{"OLD_DESPESAS_ACESSORIAS", despesasAntes},
                           std::pair{"NEW_DESCONTO_NOTA", descontoNota}, std::pair{"NEW_DESPESAS_ACESSORIAS", despesas}})
      distribuicao->ParamByName(nome)->SetAsFloat(v);
    escritas.Add(distribuicao.get());
  }
  escritas.Send();
  AjustaResiduosRateio(Nota("DESCONTOS")->AsFloat(), Nota("DESPESAS_ACESSORIAS")->AsFloat(), nota);
  AbreDaNota(Q_Item_Entrada);
  GeraTributacaoNota(nota);
  CarregaTributacao(this);
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaResiduosRateio(double Desconto, double Despesas, double SequencialNota) {
  // 1, 2: the largest item takes what the shares miss, when the items make up the note
  if (Desconto > 0 || Despesas > 0) {
    auto r = NovaConsulta(
        "SELECT I.SEQUENCIAL_ITEM_ENTRADA, :DESCONTO - S.DESCONTO_NOTA DIFERENCA_DESCONTO,\n"
        "  :DESPESAS - S.ACRESCIMO_NOTA DIFERENCA_DESPESAS\n"
        "FROM KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA,\n"
        "  (SELECT NVL(SUM(X.VALOR_TOTAL), 0) VALOR_TOTAL, NVL(SUM(X.DESCONTO_NOTA), 0) DESCONTO_NOTA,\n"
        "          NVL(SUM(X.ACRESCIMO_NOTA), 0) ACRESCIMO_NOTA\n"
        "     FROM KOVRA_MAT.ITEM_ENTRADA X WHERE X.SEQUENCIAL_NOTA_ENTRADA = :N) S\n"
        "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = S.VALOR_TOTAL\n"
        "ORDER BY I.VALOR_TOTAL DESC, I.SEQUENCIAL_ITEM_ENTRADA FETCH FIRST 1 ROWS ONLY",  // the largest alone
        {{"DESCONTO", Desconto}, {"DESPESAS", Despesas}, {"N", SequencialNota}});
    r->Open();
    if (!r->IsEmpty() && (r->FieldByName("DIFERENCA_DESCONTO")->AsFloat() != 0 ||
                          r->FieldByName("DIFERENCA_DESPESAS")->AsFloat() != 0)) {
      const double item = r->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsFloat();
      NovaConsulta("UPDATE KOVRA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = NVL(DESCONTO_NOTA, 0) + :DESCONTO,\n"
                   "  ACRESCIMO_NOTA = NVL(ACRESCIMO_NOTA, 0) + :DESPESAS, DESPESAS_ACESSORIAS = NVL(DESPESAS_ACESSORIAS, 0) + :DESPESAS\n"
                   "WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
                   {{"DESCONTO", r->FieldByName("DIFERENCA_DESCONTO")->AsFloat()},
                    {"DESPESAS", r->FieldByName("DIFERENCA_DESPESAS")->AsFloat()}, {"ITEM", item}})
          ->ExecSQL();
      // 3: and its cost objects then add up to its value
      auto o = NovaConsulta(
          "SELECT (I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0) + NVL(I.VALOR_ICMS_ST_RETIDO, 0))\n"
          "  - SUM(O.VALOR) DIFERENCA, MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ULTIMO\n"
          "FROM KOVRA_MAT.ITEM_ENTRADA I JOIN KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
          "  ON O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
          "  AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
          "WHERE I.SEQUENCIAL_ITEM_ENTRADA = :ITEM\n"
          "GROUP BY I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.VALOR_ICMS_ST_RETIDO\n"
          "HAVING(I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0)) <> SUM(O.VALOR)",
          {{"ITEM", item}});
      o->Open();
      if (!o->IsEmpty() && o->FieldByName("DIFERENCA")->AsFloat() != 0)
        NovaConsulta("UPDATE KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = VALOR + :DIFERENCA "
                     "WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID",
                     {{"DIFERENCA", o->FieldByName("DIFERENCA")->AsFloat()}, {"ID", o->FieldByName("ULTIMO")->AsFloat()}})
            ->ExecSQL();
    }
  }
  // 4: the unit costs for the note's discount
  if (Nota("DESCONTOS")->AsFloat() <= 0) return;
  // every item in one statement: the cost reads the items' values, none of their unit costs, and
  // is the same for the items of one material, so it is asked once a material
  Q_ItemNota->Close();
  Q_ItemNota->SQL()->SetText(
      "MERGE INTO KOVRA_MAT.ITEM_ENTRADA I\n"
      "USING (SELECT CODIGO_MATERIAL,\n"
      "         KOVRA_MAT.CALCULA_VALOR_UNITARIO(:N, CODIGO_MATERIAL, :DESCONTOS, :TOTAL_PRODUTOS) CUSTO\n"
      "       FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N GROUP BY CODIGO_MATERIAL) C\n"
      "ON (I.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(I.CODIGO_MATERIAL, -1) = NVL(C.CODIGO_MATERIAL, -1))\n"
      "WHEN MATCHED THEN UPDATE SET VALOR_UNITARIO = C.CUSTO / DECODE(NVL(I.QUANTIDADE_UND, 0), 0, 1, I.QUANTIDADE_UND)");
  Q_ItemNota->ParamByName("DESCONTOS")->SetAsFloat(Nota("DESCONTOS")->AsFloat());
  Q_ItemNota->ParamByName("TOTAL_PRODUTOS")->SetAsFloat(Nota("TOTAL_PRODUTOS")->AsFloat());
  Q_ItemNota->ParamByName("N")->SetAsFloat(SequencialNota);
  Q_ItemNota->ExecSQL();
}
