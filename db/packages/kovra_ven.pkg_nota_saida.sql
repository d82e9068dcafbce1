-- Stand-in of KOVRA_VEN.PKG_NOTA_SAIDA.
-- FATURAMENTO(load list [, billing date]): invoices every approved order of the load list
-- that has a quantity to invoice: one note of origin 'A' per order, numbered by
-- KOVRA_MAT.GERAR_NUMERO_NFE, its items with the CST and CFOP of the product's ICMS group,
-- the order's batches marked as taken, the taxes, the receivable titles, the NF-e row in
-- 'D' and the order in 'F'. A product without an ICMS group stops the whole call with an
-- ORA-20101 text before anything is written. Without a date, the company's billing date.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.faturamento"(p_sequencial_romaneio numeric, p_data oracle.date DEFAULT NULL)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  ped record; it record; g record;
  v_data oracle.date; v_serie varchar; v_numero numeric; v_nota numeric; v_nfe numeric; v_item numeric; v_total numeric;
BEGIN
  FOR it IN SELECT pr.descricao
              FROM kovra_ven.pedido p
              JOIN kovra_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
              JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
             WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A'
               AND coalesce(i.quantidade_faturar, 0) > 0
               AND NOT EXISTS (SELECT 1 FROM kovra_ven.item_grupo_icms ig WHERE ig.id_grupo_icms = pr.id_grupo_icms)
  LOOP
    RAISE EXCEPTION 'ORA-20101: O produto % não possui grupo de ICMS para o faturamento.', it.descricao;
  END LOOP;

  FOR ped IN SELECT p.*, r.codigo_empresa empresa_romaneio
               FROM kovra_ven.pedido p JOIN kovra_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
              WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A'
                AND EXISTS (SELECT 1 FROM kovra_ven.item_pedido i
                             WHERE i.sequencial_pedido = p.sequencial_pedido AND coalesce(i.quantidade_faturar, 0) > 0)
              ORDER BY p.sequencial_pedido
  LOOP
    v_data := coalesce(p_data, kovra_ven."pkg_nota_saida.data_faturamento"(ped.codigo_empresa));
    SELECT coalesce(serie_nfe, '1') INTO v_serie FROM kovra_ven.parametros WHERE codigo_empresa = ped.codigo_empresa;
    v_serie := coalesce(v_serie, '1');
    v_numero := kovra_mat.gerar_numero_nfe(ped.codigo_empresa, 'S', v_serie);
    v_nota := nextval('kovra_mat.sq_nota_saida');
    v_nfe := nextval('kovra_nfe.sq_nota_fiscal');
    INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
        id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, usuario_criacao, data_criacao)
    VALUES (v_nota, ped.codigo_empresa, v_numero, v_serie, v_data, ped.codigo_cliente, v_nfe, 'F', 'A', v_data,
            ped.sequencial_pedido, p_sequencial_romaneio, 0, upper(session_user), oracle.sysdate());
    v_total := 0;
    FOR it IN SELECT i.*, pr.id_grupo_icms FROM kovra_ven.item_pedido i
                JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
               WHERE i.sequencial_pedido = ped.sequencial_pedido AND coalesce(i.quantidade_faturar, 0) > 0
               ORDER BY i.sequencial_item_pedido
    LOOP
      SELECT * INTO g FROM kovra_ven.item_grupo_icms WHERE id_grupo_icms = it.id_grupo_icms ORDER BY id_item_grupo_icms LIMIT 1;
      v_item := nextval('kovra_ven.sq_item_saida_produto');
      INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
          sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
      VALUES (v_item, v_nota, it.sequencial_item_pedido, it.sequencial_produto, it.quantidade_faturar,
              coalesce(it.quantidade_peso, it.peso), it.preco_unitario,
              round(coalesce(it.quantidade_peso, it.quantidade_faturar) * coalesce(it.preco_unitario, 0), 2),
              g.codigo_situacao_tributaria, g.cfop);
      UPDATE kovra_ven.item_pedido_lote SET distribuido = 1, id_item_saida_produto = v_item
       WHERE sequencial_item_pedido = it.sequencial_item_pedido;
      PERFORM kovra_fis.tributacao(v_item);
      v_total := v_total + round(coalesce(it.quantidade_peso, it.quantidade_faturar) * coalesce(it.preco_unitario, 0), 2);
    END LOOP;
    UPDATE kovra_mat.nota_saida SET valor_total = v_total WHERE sequencial_nota_saida = v_nota;
    INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
        forma_emissao, sequencial_nota_saida, data_emissao)
    VALUES (v_nfe, ped.codigo_empresa, '55', v_serie::numeric, v_numero,
            '52' || to_char(v_data, 'YYMM') || lpad(ped.codigo_empresa::text, 14, '0') || '55'
              || lpad(v_serie, 3, '0') || lpad(v_numero::text, 9, '0') || '1' || lpad(v_nota::text, 8, '0') || '0',
            'D', 1, v_nota, v_data);
    PERFORM kovra_fin.gera_titulo(v_nota);
    UPDATE kovra_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = ped.sequencial_pedido;
  END LOOP;
END $$;

-- FATURAMENTO_ANTECIPADO(load list, early note): the load list's orders were invoiced in
-- advance by that note; they are closed against it without a new note.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.faturamento_antecipado"(p_sequencial_romaneio numeric, p_nota_antecipada numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_nota_antecipada) THEN
    RAISE EXCEPTION 'ORA-20102: Nota fiscal antecipada % não encontrada.', p_nota_antecipada;
  END IF;
  UPDATE kovra_ven.container c SET nota_antecipada = p_nota_antecipada
   WHERE c.sequencial_pedido IN (SELECT sequencial_pedido FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio);
  UPDATE kovra_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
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
