-- The customer's return note of a registered return: the incoming note the company issues in
-- its own name for the goods that came back (origin 'D', numbered as a return 'DS'), the
-- customer return that the return-note layouts print, its items, and its NF-e in typing for
-- the e-document manager to send. The amounts are the returned share of what the returned
-- note's NF-e charged for each product.

-- One return gets one return note.
ALTER TABLE kovra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS id_devolucao_pedido numeric(10);
CREATE UNIQUE INDEX IF NOT EXISTS devolucao_cliente_devolucao_pedido ON kovra_ven.devolucao_cliente (id_devolucao_pedido);
-- The return NF-e's items are numbered apart from the notes' own item keys.
CREATE SEQUENCE IF NOT EXISTS kovra_nfe.sq_item_nota_fiscal_devolucao START 8000000000;

-- The entry CFOP that returns a sale: in the state 1, from another 2, from abroad 3; a
-- production's sale 201, a resale 202, under ST 410 and 411.
CREATE OR REPLACE FUNCTION kovra_ven.cfop_devolucao_venda(p_cfop numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT (CASE trunc(p_cfop / 1000) WHEN 6 THEN 2 WHEN 7 THEN 3 ELSE 1 END) * 1000 +
         CASE mod(trunc(p_cfop), 1000) WHEN 101 THEN 201 WHEN 401 THEN 410 WHEN 403 THEN 411 WHEN 405 THEN 411
                                       WHEN 402 THEN 410 ELSE 202 END
$$;

-- The return note of return p_devolucao (KOVRA_VEN.DEVOLUCAO_PEDIDO), carried by p_transportadora
-- (0 or null: none), with the returned quantity of each product as "product:quantity" pairs
-- separated by ";" (units for a product sold by units, kilos otherwise). Gives back the
-- customer return's key; the note and its NF-e are written in the caller's transaction.
CREATE OR REPLACE FUNCTION kovra_ven.gera_nota_devolucao_cliente(p_devolucao numeric, p_transportadora numeric,
    p_itens varchar) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  d kovra_ven.devolucao_pedido; n kovra_mat.nota_saida; r kovra_nfe.nota_fiscal;
  v_ne numeric; v_dc numeric; v_dcn numeric; v_nf numeric; v_numero numeric; v_serie varchar;
  v_produtos numeric; v_total numeric; v_par varchar; v_produto numeric; v_quantidade numeric; v_item numeric := 0;
  x record;
BEGIN
  SELECT * INTO d FROM kovra_ven.devolucao_pedido WHERE id_devolucao_pedido = p_devolucao;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A devolução % não está registrada.', p_devolucao;
  END IF;
  IF EXISTS (SELECT 1 FROM kovra_ven.devolucao_cliente WHERE id_devolucao_pedido = p_devolucao) THEN
    RAISE EXCEPTION 'A nota de devolução da devolução % já foi gerada.', p_devolucao;
  END IF;
  SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = d.sequencial_nota_saida;
  SELECT * INTO r FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = n.id_nota_fiscal;
  -- the return NF-e names the returned one by its key
  IF r.id_nota_fiscal IS NULL OR r.situacao IS DISTINCT FROM 'A' OR r.chave_acesso IS NULL THEN
    RAISE EXCEPTION 'A nota % não tem NF-e autorizada: a NF-e de devolução referencia a nota devolvida pela sua chave.',
      n.nota_saida;
  END IF;
  LOCK TABLE kovra_ven.devolucao_cliente, kovra_ven.devolucao_cliente_nota, kovra_ven.devolucao_cliente_item IN SHARE ROW EXCLUSIVE MODE;
  v_serie := kovra_mat.serie_numero_nfe(n.codigo_empresa, 'DS', NULL);
  v_numero := kovra_mat.gerar_numero_nfe(n.codigo_empresa, 'DS');
  v_ne := nextval('kovra_mat.sq_nota_entrada');
  INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_cliente,
      data_emissao, data_entrada, total_produtos, valor_servico, descontos, despesas_acessorias, valor_total, origem,
      situacao, sequencial_transportadora, observacoes_adicionais, uf, data_criacao, usuario)
  VALUES (v_ne, n.codigo_empresa, v_numero, v_serie, 'NFE', n.codigo_cliente, date_trunc('day', localtimestamp),
      date_trunc('day', localtimestamp), 0, 0, 0, 0, 0, 'D', 'A', nullif(p_transportadora, 0),
      'Devolução da NF-e ' || n.nota_saida || ' de ' || to_char(n.data_emissao, 'DD/MM/YYYY'), n.uf, localtimestamp,
      upper(session_user::text));
  v_dc := (SELECT coalesce(max(id_devolucao_cliente), 0) + 1 FROM kovra_ven.devolucao_cliente);
  INSERT INTO kovra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente,
      sequencial_transportadora, tipo_frete, sequencial_nota_saida, situacao, tipo_nota, observacao, id_devolucao_pedido)
  VALUES (v_dc, v_ne, n.codigo_cliente, nullif(p_transportadora, 0), CASE WHEN coalesce(p_transportadora, 0) > 0 THEN 'C' END,
      n.sequencial_nota_saida, 'A', 'NF', 'Devolução ' || p_devolucao, p_devolucao);
  v_dcn := (SELECT coalesce(max(id_devolucao_cliente_nota), 0) + 1 FROM kovra_ven.devolucao_cliente_nota);
  INSERT INTO kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
  VALUES (v_dcn, v_dc, n.sequencial_nota_saida);
  -- the items: each product's returned share of what the note shipped of it
  FOREACH v_par IN ARRAY string_to_array(coalesce(p_itens, ''), ';') LOOP
    CONTINUE WHEN trim(v_par) = '';
    v_produto := split_part(v_par, ':', 1)::numeric;
    v_quantidade := split_part(v_par, ':', 2)::numeric;
    CONTINUE WHEN v_quantidade <= 0;
    SELECT i.sequencial_produto, min(coalesce(i.cfop, i.codigo_natureza_operacao)::numeric) cfop, min(i.codigo_situacao_tributaria) cst,
           bool_and(i.tipo_unidade_medida = 'U') unidades, sum(i.quantidade) quantidade, sum(i.peso) peso,
           max(i.valor_unitario) valor_unitario, sum(i.valor_total) valor_total
      INTO x FROM kovra_ven.item_saida_produto i
     WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND i.sequencial_produto = v_produto
     GROUP BY i.sequencial_produto;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'O produto % não está na nota %.', v_produto, n.nota_saida;
    END IF;
    v_item := v_item + 1;
    INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_produto, peso,
        valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, id_devolucao_cliente_nota,
        quantidade)
    SELECT (SELECT coalesce(max(id_devolucao_cliente_item), 0) + 1 FROM kovra_ven.devolucao_cliente_item), v_dc, v_produto,
           round(CASE WHEN x.unidades THEN x.peso * f ELSE v_quantidade END, 3), x.valor_unitario,
           round(x.valor_total * f, 2), kovra_ven.cfop_devolucao_venda(x.cfop), x.cst, v_dcn,
           round(CASE WHEN x.unidades THEN v_quantidade ELSE x.quantidade * f END, 4)
      FROM (SELECT v_quantidade / nullif(CASE WHEN x.unidades THEN x.quantidade ELSE x.peso END, 0) f) q;
  END LOOP;
  IF v_item = 0 THEN
    RAISE EXCEPTION 'A devolução % não tem produtos a devolver.', p_devolucao;
  END IF;

  -- its NF-e in typing: an entry (0) that returns (4) the returned NF-e, to the same recipient
  v_nf := nextval('kovra_nfe.sq_nota_fiscal');
  INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
      tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
      id_entidade_dest, natureza_operacao, finalidade, consumidor_final, indicador_presenca, modalidade_frete,
      sequencial_transportadora, informacoes_complementares, id_modelo_documento_efd, especie, emitente,
      usuario_criacao, data_criacao)
  VALUES (v_nf, n.codigo_empresa, '55', v_serie::numeric, v_numero, 'D', 1, 0, 'DS', v_ne, localtimestamp(0), localtimestamp(0),
      0, r.destinatario, r.id_entidade_dest, 'DEVOLUCAO DE VENDA', 4, r.consumidor_final, r.indicador_presenca,
      CASE WHEN coalesce(p_transportadora, 0) > 0 THEN 0 ELSE 9 END, nullif(p_transportadora, 0),
      'Devolução referente à NF-e ' || r.numero || ' de ' || to_char(r.data_emissao, 'DD/MM/YYYY') || ', chave '
        || r.chave_acesso || '.', r.id_modelo_documento_efd, 'NFE', 0, upper(session_user::text), localtimestamp);
  UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(v_nf) WHERE id_nota_fiscal = v_nf;
  -- each returned item as the returned NF-e had it, its quantities and amounts in the share returned
  INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
      cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, modalidade_bc, reducao_bc, base_icms, aliquota_icms,
      valor_icms, modalidade_bc_st, reducao_bc_st, base_icms_st, aliquota_icms_st, valor_icms_st, cst_ipi, aliquota_ipi,
      valor_ipi, percentual_devolucao, valor_ipi_devolvido, cst_pis, aliquota_pis, valor_pis, cst_cofins, aliquota_cofins,
      valor_cofins)
  SELECT nextval('kovra_nfe.sq_item_nota_fiscal_devolucao'), v_nf,
         row_number() OVER (ORDER BY ci.id_devolucao_cliente_item), ri.codigo_produto, ri.descricao, ri.ncm,
         trunc(ci.codigo_natureza_operacao)::int::text, ri.unidade,
         CASE WHEN upper(ri.unidade) = 'KG' THEN ci.peso ELSE ci.quantidade END, ri.valor_unitario, ci.valor_total,
         ri.cst_icms, ri.modalidade_bc, ri.reducao_bc, round(coalesce(ri.base_icms, 0) * s.f, 2), ri.aliquota_icms,
         round(coalesce(ri.valor_icms, 0) * s.f, 2), ri.modalidade_bc_st, ri.reducao_bc_st,
         round(coalesce(ri.base_icms_st, 0) * s.f, 2), ri.aliquota_icms_st, round(coalesce(ri.valor_icms_st, 0) * s.f, 2),
         ri.cst_ipi, ri.aliquota_ipi, 0,
         CASE WHEN coalesce(ri.valor_ipi, 0) > 0 THEN round(100 * s.f, 2) END,
         CASE WHEN coalesce(ri.valor_ipi, 0) > 0 THEN round(ri.valor_ipi * s.f, 2) END,
         ri.cst_pis, ri.aliquota_pis, round(coalesce(ri.valor_pis, 0) * s.f, 2), ri.cst_cofins, ri.aliquota_cofins,
         round(coalesce(ri.valor_cofins, 0) * s.f, 2)
    FROM kovra_ven.devolucao_cliente_item ci
         JOIN kovra_ven.produto p ON p.sequencial_produto = ci.sequencial_produto
         CROSS JOIN LATERAL (SELECT * FROM kovra_nfe.item_nota_fiscal i
                              WHERE i.id_nota_fiscal = r.id_nota_fiscal AND i.codigo_produto = p.codigo_produto
                              ORDER BY i.numero_item LIMIT 1) ri
         CROSS JOIN LATERAL (SELECT coalesce(ci.valor_total / nullif(ri.valor_total, 0), 0) f) s
   WHERE ci.id_devolucao_cliente = v_dc;
  IF (SELECT count(*) FROM kovra_nfe.item_nota_fiscal WHERE id_nota_fiscal = v_nf) <> v_item THEN
    RAISE EXCEPTION 'A NF-e % não traz todos os produtos devolvidos.', r.numero;
  END IF;
  INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, chave_acesso) VALUES (v_nf, 'DV', r.chave_acesso);
  INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor) VALUES (v_nf, NULL, '90', 0);
  SELECT sum(valor_total), sum(valor_total + coalesce(valor_icms_st, 0) + coalesce(valor_ipi_devolvido, 0))
    INTO v_produtos, v_total FROM kovra_nfe.item_nota_fiscal WHERE id_nota_fiscal = v_nf;
  UPDATE kovra_nfe.nota_fiscal SET valor_total = v_total WHERE id_nota_fiscal = v_nf;
  UPDATE kovra_mat.nota_entrada SET total_produtos = v_produtos, valor_total = v_total, id_nota_fiscal = v_nf, situacao = 'F'
   WHERE sequencial_nota_entrada = v_ne;
  RETURN v_dc;
END $$;
-- The clerk writes the customer return only through it (its table is the layouts' to mark).
REVOKE ALL ON FUNCTION kovra_ven.gera_nota_devolucao_cliente(numeric, numeric, varchar) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_ven.gera_nota_devolucao_cliente(numeric, numeric, varchar) TO kovra_user;
