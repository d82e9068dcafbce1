/*
 * Stops an operation on an incoming note by throwing when its category lacks the setup for a
 * reversal.
 */
#include "U_eDoc_CategoriaNotaEntrada.h"

#include <DBTables.h>
#include <SysUtils.h>

void VerificaCategoriaNotaEntrada(double IdNota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "select c.categoria, c.descricao from kovra_nfe.nota_fiscal n, kovra_mat.categoria_nota_entrada c"
      " where c.categoria = n.categoria and n.id_nota_fiscal = :id_nota and c.atualiza_estoque_entrada = 'N'"
      " and c.tipo_movimentacao_cancelamento is null and n.origem = 'ES'");
  q.ParamByName("id_nota")->SetAsFloat(IdNota);
  q.Open();
  // A row comes back only for a note that must be refused. An unknown id or a note without a
  // category finds no row in the join and passes.
  if (!q.IsEmpty())
    throw Exception(
        "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
        "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: " +
        q.FieldByName("categoria")->AsString() + "-" + q.FieldByName("descricao")->AsString());
}
