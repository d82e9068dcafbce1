#pragma once
// The trade-bill statements that the invoiced-notes screen and the document manager hand to
// the trade-bill layouts. Each names the outbound note nf and ends inside its WHERE clause, so
// a layout appends its own "and …" lines (the notes of its key list, its order).
#include <QString>

// The receivable titles of the notes with their customer; a title due as its collection
// kind prints it ('O': its original due date).
inline const QString SQLDuplicataTitulos =
    "SELECT tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo,\n"
    "  DECODE(ec.impressao_vencimento_fat, 'O', NVL(tr.data_vencimento_original, tr.data_vencimento), tr.data_vencimento)\n"
    "    data_vencimento,\n"
    "  tr.desconto, tr.valor, tr.data_desconto,\n"
    "  nf.sequencial_nota_saida, nf.nota_saida, c.razao_social, c.uf,\n"
    "  c.endereco || ' ' || c.numero endereco, c.cidade descricao, c.cep, c.cgc, c.inscricao_estadual\n"
    "FROM KOVRA_MAT.NOTA_SAIDA nf, KOVRA_FIN.CLIENTE c, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER rt,\n"
    "  KOVRA_FIN.TITULO_RECEBER tr, KOVRA_FIN.ESPECIE_COBRANCA ec\n"
    "WHERE c.codigo_cliente = nf.codigo_cliente AND rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "  AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
    "  AND ec.id_especie_cobranca(+) = tr.id_especie_cobranca\n";

// Notes without titles: one bill per installment of the note's payment condition (one due
// at emission without installments), numbered as the note, due its days after emission; the
// note's total shared among them, the cents left over on the last.
inline const QString SQLDuplicataSemTitulo =
    "SELECT NULL sequencial_titulo_receber, nf.data_emissao, TO_CHAR(nf.nota_saida) numero_titulo,\n"
    "  nf.data_emissao + NVL(pc.quantidade_dias, 0) data_vencimento, NVL(nf.desconto, 0) desconto,\n"
    "  ROUND(nf.valor_total / COUNT(*) OVER (PARTITION BY nf.sequencial_nota_saida), 2)\n"
    "    + CASE WHEN ROW_NUMBER() OVER (PARTITION BY nf.sequencial_nota_saida ORDER BY pc.parcela DESC) = 1\n"
    "      THEN nf.valor_total - ROUND(nf.valor_total / COUNT(*) OVER (PARTITION BY nf.sequencial_nota_saida), 2)\n"
    "        * COUNT(*) OVER (PARTITION BY nf.sequencial_nota_saida) ELSE 0 END valor,\n"
    "  NULL data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "  c.razao_social, c.uf,\n"
    "  c.endereco || ' ' || c.numero endereco, c.cidade descricao, c.cep, c.cgc, c.inscricao_estadual\n"
    "FROM KOVRA_MAT.NOTA_SAIDA nf, KOVRA_FIN.CLIENTE c, KOVRA_VEN.PARCELA_CONDICAO pc\n"
    "WHERE c.codigo_cliente = nf.codigo_cliente\n"
    "  AND pc.codigo_condicao_pagamento(+) = nf.sequencial_condicao_pagamento\n";
