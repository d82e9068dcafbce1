#pragma once
// The trade-bill statements that the invoiced-notes screen and the document manager hand to
// the trade-bill layouts. Each names the outbound note nf and ends inside its WHERE clause, so
// a layout appends its own "and …" lines (the notes of its key list, its order).
#include <QString>

// The receivable titles of the notes with their customer.
inline const QString SQLDuplicataTitulos =
    "SELECT tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo, tr.data_vencimento, tr.valor,\n"
    "  nf.sequencial_nota_saida, nf.nota_saida, c.razao_social, c.uf,\n"
    "  c.endereco || ', ' || c.numero endereco, c.cidade descricao, c.cep, c.cgc, c.inscricao_estadual\n"
    "FROM KOVRA_MAT.NOTA_SAIDA nf, KOVRA_FIN.CLIENTE c, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER rt,\n"
    "  KOVRA_FIN.TITULO_RECEBER tr\n"
    "WHERE c.codigo_cliente = nf.codigo_cliente AND rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "  AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n";

// Notes without titles: one bill of the note's total, numbered and due as the note.
inline const QString SQLDuplicataSemTitulo =
    "SELECT NULL sequencial_titulo_receber, nf.data_emissao, TO_CHAR(nf.nota_saida) numero_titulo,\n"
    "  nf.data_emissao data_vencimento, nf.valor_total valor, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "  c.razao_social, c.uf,\n"
    "  c.endereco || ', ' || c.numero endereco, c.cidade descricao, c.cep, c.cgc, c.inscricao_estadual\n"
    "FROM KOVRA_MAT.NOTA_SAIDA nf, KOVRA_FIN.CLIENTE c\n"
    "WHERE c.codigo_cliente = nf.codigo_cliente\n";
