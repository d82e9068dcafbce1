// The trade-bill queries of the text-printer layouts.
#include "U_Nota_Faturada.h"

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
