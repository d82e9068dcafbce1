-- Stand-in of KOVRA_FIN.GERA_TITULO: the receivable titles of an outbound note, one per
-- instalment of its order's payment terms (a single one at sight without terms); the
-- last instalment takes the rounding remainder; a title is charged at its collection kind's
-- bank, else at the bank of the kind's account, as the receivables editor gives a
-- bank-collection title its kind's bank (the slip then uses that bank's default account);
-- a title is its order's representative's, as the slip's instructions name him.
CREATE OR REPLACE FUNCTION kovra_fin.gera_titulo(p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n record; dias text[]; i int; parcela numeric; restante numeric; seq numeric;
BEGIN
  SELECT ns.*, p.id_especie_cobranca, p.codigo_representante, c.dias, coalesce(ec.codigo_banco, cc.codigo_banco) banco_cobranca INTO n
    FROM kovra_mat.nota_saida ns
    JOIN kovra_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
    LEFT JOIN kovra_ven.condicao_pagamento c ON c.codigo_condicao_pagamento = p.codigo_condicao_pagamento
    LEFT JOIN kovra_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
    LEFT JOIN kovra_fin.conta_corrente cc ON cc.sequencial_conta_corrente = ec.sequencial_conta_corrente
   WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida;
  dias := string_to_array(coalesce(nullif(trim(n.dias), ''), '0'), '/');
  restante := n.valor_total;
  FOR i IN 1 .. array_length(dias, 1) LOOP
    parcela := CASE WHEN i = array_length(dias, 1) THEN restante
                    ELSE trunc(n.valor_total / array_length(dias, 1), 2) END;
    restante := restante - parcela;
    seq := nextval('kovra_fin.sq_titulo_receber');
    INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,
        codigo_cliente, data_emissao, data_vencimento, valor, id_especie_cobranca, codigo_banco, sequencial_nota_saida,
        sequencial_pedido, codigo_representante)
    VALUES (seq, n.codigo_empresa, n.nota_saida || '-' || i, i, n.codigo_cliente, n.data_saida,
            n.data_saida + trim(dias[i])::int, parcela, n.id_especie_cobranca, n.banco_cobranca, n.sequencial_nota_saida,
            n.sequencial_pedido, n.codigo_representante);
    INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
    VALUES (seq, n.sequencial_nota_saida, n.sequencial_pedido);
  END LOOP;
END $$;
