// The trade-bill queries of the text-printer layouts, and the trade bills of the document
// manager's "Documentos" button: the browser's text layouts, called by name, fed with the
// manager's trade-bill statement and the notes of its key list 8. The installation names
// these procedures for the layout names the manager accepts (KOVRA_NFE.EDOC_LAYOUT_DUPLICATA).
#include "U_Nota_Faturada.h"

#include "ModuleExport.h"
#include "ProcedimentoExportado.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

#include <DBTables.h>
#include <Forms.h>

#include <memory>

void TF_Nota_Faturada::CriaDuplicatas() {
  Q_Impressao_Duplicata_Sabrino = new TQuery(this);
  Q_Impressao_Duplicata_Sabrino->SetName("Q_Impressao_Duplicata_Sabrino");
  Q_Impressao_Duplicata_Sabrino->SetDatabaseName("Data_Base");
  Q_Impressao_Duplicata_Sabrino->SQL()->SetText(
      "SELECT tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo,\n"
      "  CASE WHEN (SELECT ec.impressao_vencimento_fat FROM KOVRA_FIN.ESPECIE_COBRANCA ec\n"
      "              WHERE ec.id_especie_cobranca = tr.id_especie_cobranca) = 'O'\n"
      "       THEN tr.data_vencimento_original ELSE tr.data_vencimento END\n"
      "    data_vencimento,\n"
      "  tr.desconto, tr.valor valor_duplicata, tr.data_desconto, tr.mora_diaria, nf.sequencial_nota_saida, nf.nota_saida,\n"
      "  nf.valor_total valor_nota_saida, c.razao_social, c.endereco || ', ' || c.numero endereco, c.cep, c.cgc,\n"
      "  c.inscricao_estadual, c.tipo_pessoa, ci.descricao, ci.uf,\n"
      "  CASE WHEN NULLIF(c.endereco_cobranca, '') IS NOT NULL THEN c.endereco_cobranca || ', ' || c.numero_cobranca\n"
      "       ELSE c.endereco || ', ' || c.numero END endereco_cobranca,\n"
      "  NVL(c.cidade_cobranca, '') praca_pagamento, NVL(c.uf_cobranca, '') UF_Cobranca,\n"
      "  NVL(c.cep_cobranca, '') CEP_Cobranca\n"
      "FROM KOVRA_MAT.NOTA_SAIDA nf, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER rt, KOVRA_FIN.TITULO_RECEBER tr,\n"
      "  KOVRA_FIN.CLIENTE c,\n"
      "  (SELECT DISTINCT descricao, uf FROM KOVRA_FIN.CIDADE) ci\n"
      "WHERE rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
      "  AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"

      "  AND c.codigo_cliente = nf.codigo_cliente AND ci.descricao = c.cidade AND ci.uf = c.uf\n"
      "  AND nf.sequencial_nota_saida IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "ORDER BY nf.nota_saida, tr.sequencial_titulo_receber");
}

namespace {

// Key 0 holds the notes as the layouts read them, key 2 their open titles (Roscalia's list);
// both are emptied again whatever the layout does.
void ImprimeDuplicatasDoGerenciador(TF_eDoc **F, const char *Layout) {
  TF_eDoc &tela = **F;
  std::unique_ptr<TF_Nota_Faturada> notas(new TF_Nota_Faturada(Application));
  notas->sql_impressao_duplicata = tela.sql_impressao_duplicata;
  TQuery *docs = tela.Q_Documentos_Financeiros;
  if (docs && docs->Active() && !docs->IsEmpty()) {
    docs->First();
    notas->romaneio = docs->FieldByName("sequencial_romaneio")->AsFloat();
  }
  struct TLimpa {
    ~TLimpa() {
      try {
        LimpaClausulaIn(0);
        LimpaClausulaIn(2);
      } catch (...) {
      }
    }
  } limpa;
  LimpaClausulaIn(0);
  LimpaClausulaIn(2);
  TQuery chave;
  chave.SetDatabaseName("Data_Base");
  chave.SQL()->SetText(
      "select numero from kovra.clausula_in where chave = 8 order by numero");
  chave.Open();
  for (; !chave.Eof(); chave.Next()) InsereClausulaIn(0, chave.Fields(0)->AsFloat());
  TQuery titulos;
  titulos.SetDatabaseName("Data_Base");
  titulos.SQL()->SetText(
      "select distinct rt.sequencial_titulo_receber from kovra_fin.relacionamento_titulo_receber rt"
      " where rt.sequencial_nota_saida in (select numero from kovra.clausula_in where chave = 8)");
  titulos.Open();
  for (; !titulos.Eof(); titulos.Next()) InsereClausulaIn(2, titulos.Fields(0)->AsFloat());
  TF_Nota_Faturada *form = notas.get();
  ChamaProcedimentoExportado(Layout, &form);
}

}  // namespace

KOVRA_EXPORT void ex_edoc_impressao_duplicata_calvisa(TF_eDoc **F) {
  ImprimeDuplicatasDoGerenciador(F, "ex_impressao_duplicata_calvisa");
}
KOVRA_EXPORT void ex_edoc_impressao_duplicata_osmira(TF_eDoc **F) {
  ImprimeDuplicatasDoGerenciador(F, "ex_impressao_duplicata_osmira");
}
KOVRA_EXPORT void ex_edoc_impressao_duplicata_roscalia(TF_eDoc **F) {
  ImprimeDuplicatasDoGerenciador(F, "ex_impressao_duplicata_roscalia");
}
