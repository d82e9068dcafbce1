-- Stand-in of KOVRA_VEN.PKG_NOTA_SAIDA.
-- FATURAMENTO(load list [, billing date]): invoices every approved order of the load list
-- that has a quantity to invoice: one note of origin 'A' per order in 'G' (Gerada), numbered
-- by KOVRA_MAT.NUMERO_NOTA_SAIDA, with what the browser, the layouts and the NF-e send read of
-- it (exit date, customer, order category, carrier and freight of the load list, volumes and
-- weights, totals); its items as ordered (a unit item by its units, a weight item by its
-- weight, with the order's discount) under the ICMS rule of the sale (kovra_fis.regra_icms_saida:
-- CST, CFOP, rate), the order's batches marked as taken and weighed on the item, the taxes, the
-- receivable titles, the NF-e copy in 'D' with its items, payment and access key, and the
-- order in 'F' with the note's date as its billing date. An item the rule cannot tax stops the
-- whole call with an ORA-20101 text naming what is missing and where it is registered, before
-- anything is written. Without a date, the company's billing date.

-- ABRE_NOTA(order, customer, load list, date): the header of a new note of the order for the
-- customer, without items or totals; its key. The note is dated the given day; its NF-e is
-- issued that day at the time of the run. The note carries the freight the load list's
-- freight computation gave the order when the order charges it to its customer, and the
-- currency index of the order's price table (else the national currency's, as a stand-alone
-- note takes it), the customer's state and, for the NF-e, whether he is a final consumer (his
-- flag, or no state registration).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.abre_nota"(p_sequencial_pedido numeric, p_codigo_cliente numeric,
    p_sequencial_romaneio numeric, p_data oracle.date) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  ped record; rom record; v_serie varchar; v_numero numeric; v_nota numeric; v_nfe numeric; v_emissao oracle.date;
BEGIN
  SELECT p.*, c.especie especie_categoria INTO ped FROM kovra_ven.pedido p
    LEFT JOIN kovra_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   WHERE p.sequencial_pedido = p_sequencial_pedido;
  SELECT r.* INTO rom FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = p_sequencial_romaneio;
  SELECT coalesce(serie_nfe, '1') INTO v_serie FROM kovra_ven.parametros WHERE codigo_empresa = ped.codigo_empresa;
  v_serie := coalesce(v_serie, '1');
  v_numero := kovra_mat.numero_nota_saida(ped.codigo_empresa, coalesce(ped.especie_categoria, 'NF'), v_serie, 'S', v_serie);
  v_nota := nextval('kovra_mat.sq_nota_saida');
  v_nfe := nextval('kovra_nfe.sq_nota_fiscal');
  -- the billing day at the run's own time, in the company's zone (the session's): the NF-e's
  -- dhEmi, the DANFE and the correction letter show when it was issued
  v_emissao := oracle.to_date(to_char(p_data, 'DD/MM/YYYY') || ' ' || to_char(oracle.sysdate(), 'HH24:MI:SS'),
                              'DD/MM/YYYY HH24:MI:SS');
  INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,
      data_saida, codigo_cliente, id_nota_fiscal, situacao, origem, sequencial_pedido, sequencial_romaneio,
      sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca, sequencial_transportadora,
      tipo_frete, frete, aliquota_frete, despesas_acessorias, observacoes, valor_total, total_produtos, codigo_indice,
      uf, usuario_criacao, data_criacao)
  VALUES (v_nota, ped.codigo_empresa, v_numero, v_serie, coalesce(ped.especie_categoria, 'NF'), p_data, p_data,
          p_codigo_cliente, v_nfe, 'G', 'A', ped.sequencial_pedido, p_sequencial_romaneio,
          ped.sequencial_categoria_pedido, ped.codigo_condicao_pagamento, ped.id_especie_cobranca,
          rom.sequencial_transportadora,
          CASE coalesce(rom.codigo_modalidade_frete, 0) WHEN 1 THEN 'F' WHEN 9 THEN 'S' ELSE 'C' END,
          CASE WHEN ped.cobrar_frete_venda = 1 THEN coalesce(ped.valor_frete_pagar, 0) ELSE 0 END, 0,
          nullif(ped.despesa_adicional, 0), ped.observacao_nota, 0, 0,
          coalesce((SELECT t.codigo_indice FROM kovra_ven.tabela_preco t WHERE t.sequencial_tabela_preco = ped.sequencial_tabela_preco),
                   (SELECT c.moeda_nacional FROM kovra.config_kovra c LIMIT 1), 1),
          (SELECT c.uf FROM kovra_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente),
          upper(session_user), oracle.sysdate());
  INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
      tipo_documento, origem, sequencial_nota, sequencial_nota_saida, sequencial_romaneio, data_emissao,
      data_saida_entrada, valor_total, destinatario, id_entidade_dest, sequencial_transportadora, modalidade_frete,
      placa_veiculo, uf_placa, id_modelo_documento_efd, consumidor_final, usuario_criacao, data_criacao)
  SELECT v_nfe, ped.codigo_empresa, '55', v_serie::numeric, v_numero, 'D', 1, 1, 'S', v_nota, v_nota,
         p_sequencial_romaneio, v_emissao,
         CASE WHEN trim(rom.horario_saida) ~ '^[0-2]?[0-9]:[0-5][0-9]$'
              THEN oracle.to_date(to_char(p_data, 'DD/MM/YYYY') || ' ' || trim(rom.horario_saida), 'DD/MM/YYYY HH24:MI')
              ELSE v_emissao END,
         0, cl.razao_social, cl.id_entidade, rom.sequencial_transportadora, coalesce(rom.codigo_modalidade_frete, 9),
         rom.placa_veiculo, rom.uf_placa,
         (SELECT m.id_modelo_documento_efd FROM kovra_fis.modelo_documento_efd m WHERE m.codigo = '55' LIMIT 1),
         coalesce(kovra_fis.consumidor_final_cliente(cl.codigo_cliente), 0),
         upper(session_user), oracle.sysdate()
    FROM (SELECT p_codigo_cliente codigo_cliente) x LEFT JOIN kovra_fin.cliente cl ON cl.codigo_cliente = x.codigo_cliente;
  UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
   WHERE id_nota_fiscal = v_nfe;
  RETURN v_nota;
END $$;

-- ITEM_NOTA(note, order item, product, quantity, weight, unit price, quantity priced
-- [, discount %]): one item of the note, sold by unit when its product is a unit item (the
-- units at the unit price) and by weight otherwise, with the CST, CFOP, rate and reduction of
-- the sale's ICMS rule and its list price (the price of the list-price table, for the tax
-- substitution). Its taxes are worked out when the note is closed, once freight and expenses
-- are shared over every item.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.item_nota"(p_nota numeric, p_item_pedido numeric,
    p_produto numeric, p_quantidade numeric, p_peso numeric, p_valor_unitario numeric, p_base numeric,
    p_desconto numeric DEFAULT 0) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  r record; v_item numeric; v_tipo varchar;
BEGIN
  SELECT g.* INTO r FROM kovra_mat.nota_saida n
    CROSS JOIN LATERAL kovra_fis.regra_icms_saida(p_produto, n.codigo_cliente, n.sequencial_categoria_pedido, n.codigo_empresa) g
   WHERE n.sequencial_nota_saida = p_nota;
  IF r.recusa IS NOT NULL THEN RAISE EXCEPTION 'ORA-20101: %', r.recusa; END IF;
  SELECT coalesce(pr.tipo_unidade_expedicao, 'P') INTO v_tipo FROM kovra_ven.produto pr WHERE pr.sequencial_produto = p_produto;
  v_item := nextval('kovra_ven.sq_item_saida_produto');
  INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
      sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade_medida, valor_total,
      codigo_situacao_tributaria, cfop, codigo_natureza_operacao, aliquota_icms, aliquota_reducao, valor_unitario_pauta)
  VALUES (v_item, p_nota, p_item_pedido, p_produto,
          -- a unit item is counted by the quantity priced; a weight item keeps its pieces and weighs the priced weight
          CASE WHEN v_tipo = 'U' THEN coalesce(p_base, p_quantidade) ELSE p_quantidade END,
          CASE WHEN v_tipo = 'U' THEN p_peso ELSE coalesce(p_base, p_peso) END,
          p_valor_unitario, nullif(p_desconto, 0), v_tipo, 0, r.cst, r.cfop, r.cfop, r.aliquota,
          nullif(r.reducao, 0),
          (SELECT max(ip.preco) FROM kovra.config_kovra c
             JOIN kovra_ven.item_preco ip ON ip.sequencial_tabela_preco = c.tabela_pauta
            WHERE ip.sequencial_produto = p_produto AND ip.preco > 0));
  RETURN v_item;
END $$;

-- FECHA_NOTA(note): the items' taxes (freight and other expenses shared over them), the
-- totals, volumes and weights of the note, the NF-e copy of its items with their taxes (the
-- quantity as sold, the goods value and the discount apart, the shares of freight and
-- expenses, ST with the margin of the sale's ICMS rule, the destination state's DIFAL), the
-- product's CEST and the company's ICMS benefit code for the item's CST, its nature of
-- operation, the receivable titles and the payment. The note's total is the goods less the discount, with the freight,
-- the expenses, the IPI and the substituted ICMS.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.fecha_nota"(p_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n record; v_titulos numeric; v_a_prazo boolean;
BEGIN
  PERFORM kovra_ven."pkg_nota_saida.tributacao"(p_nota);
  UPDATE kovra_mat.nota_saida ns
     SET valor_total = t.total - t.desconto + coalesce(ns.frete, 0) + coalesce(ns.despesas_acessorias, 0) + t.ipi + t.st,
         total_produtos = t.total, desconto_valor = nullif(t.desconto, 0),
         valor_ipi = t.ipi, valor_icms_st = t.st, peso_liquido = t.liquido, peso_bruto = t.bruto,
         quantidade_volumes = t.volumes, especie_volumes = CASE WHEN t.volumes > 0 THEN 'CAIXAS' END
    FROM (SELECT coalesce(sum(v.valor_produto), 0) total,
                 coalesce(sum(v.valor_produto - v.valor_liquido), 0) desconto, coalesce(sum(i.valor_ipi_nfe), 0) ipi,
                 coalesce(sum(i.valor_icms_st), 0) st, sum(i.peso) liquido,
                 sum(coalesce(ip.quantidade_peso_bruto, i.peso)) bruto, round(sum(i.quantidade)) volumes
            FROM kovra_ven.item_saida_produto i
            CROSS JOIN LATERAL kovra_fis.valores_item_saida(i.id_item_saida_produto) v
            LEFT JOIN kovra_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
           WHERE i.sequencial_nota_saida = p_nota) t
   WHERE ns.sequencial_nota_saida = p_nota;
  SELECT ns.*, pe.numero_pedido INTO n FROM kovra_mat.nota_saida ns
    LEFT JOIN kovra_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
   WHERE ns.sequencial_nota_saida = p_nota;
  -- written by column name: the demo's first notes are invoiced before the item has its ST
  -- margin (pMVAST), which a later change adds
  INSERT INTO kovra_nfe.item_nota_fiscal
  SELECT (jsonb_populate_record(NULL::kovra_nfe.item_nota_fiscal, to_jsonb(x))).*
    FROM (SELECT n.id_nota_fiscal * 100 + row_number() OVER w id_item_nota_fiscal, n.id_nota_fiscal,
                 row_number() OVER w numero_item, pr.codigo_produto, pr.descricao, cf.codigo_ncm ncm, i.cfop,
                 CASE WHEN i.tipo_unidade_medida = 'U' OR i.codigo_unidade_medida IS NOT NULL
                      THEN coalesce(i.codigo_unidade_medida, pr.codigo_unidade_medida)
                      ELSE coalesce(pr.codigo_unidade_peso, 'KG') END unidade,
                 v.quantidade, i.valor_unitario, v.valor_produto valor_total,
                 nullif(v.valor_produto - v.valor_liquido, 0) valor_desconto, n.numero_pedido::text pedido_cliente,
                 row_number() OVER w item_pedido_cliente, i.codigo_situacao_tributaria cst_icms, 3 modalidade_bc,
                 nullif(i.aliquota_reducao, 0) reducao_bc, i.base_calculo_icms base_icms, i.aliquota_icms_nfe aliquota_icms,
                 i.valor_icms_nfe valor_icms, i.modalidade_bc_st::numeric modalidade_bc_st, i.aliquota_reducao_st reducao_bc_st,
                 i.base_calculo_st base_icms_st, i.aliquota_icms_st, i.valor_icms_st,
                 -- the margin the ST base was raised by: the rule's, adjusted for a sale to another state
                 CASE WHEN i.modalidade_bc_st = '4' THEN r.mva END percentual_mva_st,
                 i.situacao_ipi cst_ipi, i.aliquota_ipi_nfe aliquota_ipi, i.valor_ipi_nfe valor_ipi,
                 coalesce(i.situacao_pis, '06') cst_pis, i.percentual_pis aliquota_pis, nullif(i.valor_pis_nfe, 0) valor_pis,
                 coalesce(i.situacao_cofins, '06') cst_cofins, i.percentual_cofins aliquota_cofins,
                 nullif(i.valor_cofins_nfe, 0) valor_cofins, nullif(rt.frete, 0) valor_frete,
                 nullif(rt.outras, 0) valor_outras_despesas, i.base_calculo_icms_uf_destino base_icms_uf_dest,
                 i.aliq_icms_interna_uf_destino aliquota_icms_uf_dest, i.aliquota_icms_inter,
                 i.percentual_icms_inter_part aliquota_icms_inter_part,
                 CASE WHEN i.base_calculo_icms_uf_destino IS NOT NULL THEN i.percentual_combate_pobreza END aliquota_fcp_uf_dest,
                 i.valor_combate_pobreza valor_fcp_uf_dest, i.valor_icms_inter_uf_destino valor_icms_uf_dest,
                 i.valor_icms_inter_uf_rem valor_icms_uf_remet,
                 -- the CEST read by name: the demo's first notes are invoiced before products have one
                 nullif(lpad(regexp_replace(to_jsonb(pr) ->> 'cest', '[^0-9]', '', 'g'), 7, '0'), '0000000') cest,
                 (SELECT min(b.codigo_beneficio) FROM kovra_fis.empresa_beneficio_icms b
                   WHERE b.codigo_empresa = n.codigo_empresa
                     AND b.codigo_situacao_tributaria = i.codigo_situacao_tributaria) codigo_beneficio
            FROM kovra_ven.item_saida_produto i
            JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
            CROSS JOIN LATERAL kovra_fis.valores_item_saida(i.id_item_saida_produto) v
            CROSS JOIN LATERAL kovra_fis.rateio_item_saida(i.id_item_saida_produto) rt
            CROSS JOIN LATERAL kovra_fis.regra_icms_saida(i.sequencial_produto, n.codigo_cliente,
                                                          n.sequencial_categoria_pedido, n.codigo_empresa) r
            LEFT JOIN kovra_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
           WHERE i.sequencial_nota_saida = p_nota
          WINDOW w AS (ORDER BY i.id_item_saida_produto)) x;
  UPDATE kovra_nfe.nota_fiscal
     SET valor_total = n.valor_total, natureza_operacao = substr(upper(kovra_ven.descricao_natureza(p_nota)), 1, 60),
         quantidade_volumes = n.quantidade_volumes, especie_volumes = n.especie_volumes,
         peso_liquido = n.peso_liquido, peso_bruto = n.peso_bruto,
         informacoes_complementares = concat_ws(' - ', 'ROMANEIO ' || n.sequencial_romaneio, 'PEDIDO ' || n.numero_pedido,
                                                n.observacoes)
   WHERE id_nota_fiscal = n.id_nota_fiscal;
  INSERT INTO kovra_nfe.nota_fiscal_obs_contribuinte (id_nota_fiscal, campo, texto)
  VALUES (n.id_nota_fiscal, 'Romaneio', n.sequencial_romaneio::text);
  PERFORM kovra_fin.gera_titulo(p_nota);
  SELECT count(*), bool_or(t.data_vencimento > n.data_emissao) INTO v_titulos, v_a_prazo
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_nota_saida = p_nota;
  INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor)
  VALUES (n.id_nota_fiscal, CASE WHEN v_a_prazo THEN 1 ELSE 0 END,
          CASE WHEN v_titulos > 0 AND n.valor_total > 0 THEN '15' ELSE '90' END,
          CASE WHEN v_titulos > 0 THEN n.valor_total ELSE 0 END);
END $$;

CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.faturamento"(p_sequencial_romaneio numeric, p_data oracle.date DEFAULT NULL)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  ped record; it record; v_nota numeric; v_item numeric; v_data oracle.date; v_recusa varchar;
BEGIN
  -- every item the run would invoice can be taxed, or nothing is written
  SELECT string_agg(DISTINCT r.recusa, chr(10)) INTO v_recusa
    FROM kovra_ven.pedido p
    JOIN kovra_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    CROSS JOIN LATERAL kovra_fis.regra_icms_saida(i.sequencial_produto, p.codigo_cliente, p.sequencial_categoria_pedido,
                                                  p.codigo_empresa) r
   WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A' AND coalesce(i.quantidade_faturar, 0) > 0
     AND r.recusa IS NOT NULL;
  IF v_recusa IS NOT NULL THEN RAISE EXCEPTION 'ORA-20101: %', v_recusa; END IF;

  FOR ped IN SELECT p.* FROM kovra_ven.pedido p
              WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A'
                AND EXISTS (SELECT 1 FROM kovra_ven.item_pedido i
                             WHERE i.sequencial_pedido = p.sequencial_pedido AND coalesce(i.quantidade_faturar, 0) > 0)
              ORDER BY p.sequencial_pedido
  LOOP
    v_data := coalesce(p_data, kovra_ven."pkg_nota_saida.data_faturamento"(ped.codigo_empresa));
    v_nota := kovra_ven."pkg_nota_saida.abre_nota"(ped.sequencial_pedido, ped.codigo_cliente, p_sequencial_romaneio, v_data);
    FOR it IN SELECT i.*, coalesce(pr.tipo_unidade_expedicao, 'P') tipo FROM kovra_ven.item_pedido i
                JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
               WHERE i.sequencial_pedido = ped.sequencial_pedido AND coalesce(i.quantidade_faturar, 0) > 0
               ORDER BY i.sequencial_item_pedido
    LOOP
      -- a unit item is priced by its units, a weight item by its weight
      v_item := kovra_ven."pkg_nota_saida.item_nota"(v_nota, it.sequencial_item_pedido, it.sequencial_produto,
                  it.quantidade_faturar, coalesce(it.quantidade_peso, it.peso), coalesce(it.preco_unitario, it.valor_unitario),
                  CASE WHEN it.tipo = 'U' THEN it.quantidade_faturar ELSE coalesce(it.quantidade_peso, it.peso, it.quantidade_faturar) END,
                  coalesce(it.desconto, 0));
      UPDATE kovra_ven.item_pedido_lote SET distribuido = 1, id_item_saida_produto = v_item
       WHERE sequencial_item_pedido = it.sequencial_item_pedido;
      -- the item's weighings: one per batch taken, its net weight, boxes numbered in order
      INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, numero_caixa)
      SELECT nextval('kovra_ven.sq_item_saida_produto_lote'), v_item, l.peso - coalesce(l.peso_embalagem, 0),
             (row_number() OVER (ORDER BY l.id_item_pedido_lote))::text
        FROM kovra_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = it.sequencial_item_pedido;
    END LOOP;
    PERFORM kovra_ven."pkg_nota_saida.fecha_nota"(v_nota);
    UPDATE kovra_ven.pedido SET situacao = 'F', data_faturamento = v_data WHERE sequencial_pedido = ped.sequencial_pedido;
  END LOOP;
END $$;

-- FATURAMENTO_ANTECIPADO(load list, early note): the load list's orders were invoiced in
-- advance by that note; they are closed against it without a new note, on the company's
-- billing date.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.faturamento_antecipado"(p_sequencial_romaneio numeric, p_nota_antecipada numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_nota_antecipada) THEN
    RAISE EXCEPTION 'ORA-20102: Nota fiscal antecipada % não encontrada.', p_nota_antecipada;
  END IF;
  UPDATE kovra_ven.container c SET nota_antecipada = p_nota_antecipada
   WHERE c.sequencial_pedido IN (SELECT sequencial_pedido FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio);
  UPDATE kovra_ven.pedido SET situacao = 'F', data_faturamento = kovra_ven."pkg_nota_saida.data_faturamento"(codigo_empresa)
   WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
END $$;

-- DATA_FATURAMENTO(company): the billing date: the latest open date of the billing-date
-- control when the company uses it, else today.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.data_faturamento"(p_codigo_empresa numeric) RETURNS oracle.date
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT max(c.data_faturamento) FROM kovra_fis.controle_data_faturamento c
                    JOIN kovra_ven.parametros pa ON pa.codigo_empresa = c.codigo_empresa
                   WHERE c.codigo_empresa = p_codigo_empresa AND c.situacao = 'A'
                     AND pa.ativar_controle_dt_faturamento = 1),
                  trunc(oracle.sysdate()))
$$;
