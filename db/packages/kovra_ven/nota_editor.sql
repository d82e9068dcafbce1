-- Stand-ins of the outbound-note editor's package calls.

-- KOVRA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(note, representative, collection kind, payment
-- condition code): the note's receivable titles, one per instalment of the condition (a
-- single one at sight without days); the last instalment takes the rounding remainder. An
-- instalment due on a weekend or holiday falls due on the next business day, as a title
-- typed by hand (kovra_fin.pkg_financeiro.vencimento_prorrogado). A
-- title is charged at its collection kind's bank, else at the bank of the kind's account, as
-- the receivables editor gives a bank-collection title its kind's bank. The invoicing run's
-- titles come from here too (kovra_fin.gera_titulo, with the order's values).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.gera_titulo"(p_sequencial_nota_saida numeric,
    p_codigo_representante numeric, p_id_especie_cobranca numeric, p_condicao_pagamento numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  n record; dias text[]; i int; parcela numeric; restante numeric; seq numeric; empenho varchar; banco numeric;
BEGIN
  SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de saída % não encontrada', p_sequencial_nota_saida;
  END IF;
  SELECT string_to_array(coalesce(nullif(trim(c.dias), ''), '0'), '/') INTO dias
    FROM kovra_ven.condicao_pagamento c WHERE c.codigo_condicao_pagamento = p_condicao_pagamento;
  IF dias IS NULL THEN dias := ARRAY['0']; END IF;
  SELECT e.codigo_empenho, coalesce(e.codigo_banco, cc.codigo_banco) INTO empenho, banco
    FROM kovra_fin.especie_cobranca e
    LEFT JOIN kovra_fin.conta_corrente cc ON cc.sequencial_conta_corrente = e.sequencial_conta_corrente
   WHERE e.id_especie_cobranca = p_id_especie_cobranca;
  restante := coalesce(n.valor_total, 0);
  FOR i IN 1 .. array_length(dias, 1) LOOP
    parcela := CASE WHEN i = array_length(dias, 1) THEN restante
                    ELSE trunc(coalesce(n.valor_total, 0) / array_length(dias, 1), 2) END;
    restante := restante - parcela;
    seq := nextval('kovra_fin.sq_titulo_receber');
    INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,
        codigo_cliente, data_emissao, data_vencimento, valor, id_especie_cobranca, codigo_banco, sequencial_nota_saida,
        sequencial_pedido, codigo_representante, codigo_empenho)
    VALUES (seq, n.codigo_empresa, n.nota_saida || '-' || i, i, n.codigo_cliente, n.data_emissao,
            kovra_fin."pkg_financeiro.vencimento_prorrogado"(n.codigo_empresa,
              to_char(coalesce(n.data_saida, n.data_emissao) + trim(dias[i])::int, 'DD/MM/YYYY')),
            parcela, p_id_especie_cobranca, banco,
            n.sequencial_nota_saida, n.sequencial_pedido, p_codigo_representante, empenho);
    INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
    VALUES (seq, n.sequencial_nota_saida, n.sequencial_pedido);
  END LOOP;
  UPDATE kovra_mat.nota_saida SET sequencial_condicao_pagamento = p_condicao_pagamento
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $$;

-- KOVRA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(note): the note's weights from its stored items,
-- an item with weighings weighing what they sum.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.calcula_peso_b"(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE kovra_mat.nota_saida n SET peso_liquido = w.peso, peso_bruto = w.peso
    FROM (SELECT coalesce(sum(coalesce((SELECT sum(l.peso) FROM kovra_ven.item_saida_produto_lote l
                                         WHERE l.id_item_saida_produto = i.id_item_saida_produto), i.peso)), 0) peso
            FROM kovra_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida) w
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;
