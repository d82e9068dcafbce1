-- Stand-in of KOVRA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZIREVEVI(load list, date): every order of the
-- load list that a representative split into shares is invoiced anew, one note per share:
-- the order's own notes go (as DESFAZER_FATURAMENTO removes them), and each share gets a note
-- of its customer with its items (their CST and CFOP from the product's ICMS group), taxes,
-- receivable titles and an NF-e row in 'D'; the order ends in 'F'. Orders without shares are
-- left as the invoicing made them. All or nothing: the caller's transaction holds it.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_nota_saida.gera_nota_zirevevi"(p_sequencial_romaneio numeric, p_data oracle.date)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  ped record; d record; it record; g record;
  v_serie varchar; v_numero numeric; v_nota numeric; v_nfe numeric; v_item numeric; v_valor numeric; v_total numeric;
BEGIN
  FOR ped IN SELECT p.* FROM kovra_ven.pedido p
              WHERE p.sequencial_romaneio = p_sequencial_romaneio
                AND EXISTS (SELECT 1 FROM kovra_ven.distribuicao_zirevevi z WHERE z.sequencial_pedido = p.sequencial_pedido)
              ORDER BY p.sequencial_pedido
  LOOP
    PERFORM kovra_ven."pkg_nota_saida.desfazer_faturamento"(p_sequencial_romaneio, ped.sequencial_pedido);
    SELECT coalesce(serie_nfe, '1') INTO v_serie FROM kovra_ven.parametros WHERE codigo_empresa = ped.codigo_empresa;
    v_serie := coalesce(v_serie, '1');
    FOR d IN SELECT * FROM kovra_ven.distribuicao_zirevevi z
              WHERE z.sequencial_pedido = ped.sequencial_pedido
                AND EXISTS (SELECT 1 FROM kovra_ven.distribuicao_zirevevi_item i
                             WHERE i.id_distribuicao_zirevevi = z.id_distribuicao_zirevevi)
              ORDER BY z.id_distribuicao_zirevevi
    LOOP
      v_numero := kovra_mat.gerar_numero_nfe(ped.codigo_empresa, 'S', v_serie);
      v_nota := nextval('kovra_mat.sq_nota_saida');
      v_nfe := nextval('kovra_nfe.sq_nota_fiscal');
      INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
          id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, usuario_criacao,
          data_criacao)
      VALUES (v_nota, ped.codigo_empresa, v_numero, v_serie, p_data, d.codigo_cliente, v_nfe, 'F', 'A', p_data,
              ped.sequencial_pedido, p_sequencial_romaneio, 0, upper(session_user), oracle.sysdate());
      v_total := 0;
      FOR it IN SELECT i.*, pr.id_grupo_icms FROM kovra_ven.distribuicao_zirevevi_item i
                  JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                 WHERE i.id_distribuicao_zirevevi = d.id_distribuicao_zirevevi ORDER BY i.id_distribuicao_zirevevi_item
      LOOP
        SELECT * INTO g FROM kovra_ven.item_grupo_icms WHERE id_grupo_icms = it.id_grupo_icms ORDER BY id_item_grupo_icms LIMIT 1;
        IF NOT FOUND THEN
          RAISE EXCEPTION 'ORA-20101: O produto % não possui grupo de ICMS para o faturamento.', it.sequencial_produto;
        END IF;
        v_item := nextval('kovra_ven.sq_item_saida_produto');
        v_valor := round(coalesce(it.quantidade, 0) * coalesce(it.valor_unitario, 0), 2);
        INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
            peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)
        VALUES (v_item, v_nota, it.sequencial_produto, it.quantidade, it.peso_zirevevi, it.valor_unitario, v_valor,
                g.codigo_situacao_tributaria, g.cfop);
        PERFORM kovra_fis.tributacao(v_item);
        v_total := v_total + v_valor;
      END LOOP;
      UPDATE kovra_mat.nota_saida SET valor_total = v_total WHERE sequencial_nota_saida = v_nota;
      INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
          forma_emissao, sequencial_nota_saida, data_emissao)
      VALUES (v_nfe, ped.codigo_empresa, '55', v_serie::numeric, v_numero,
              '52' || to_char(p_data, 'YYMM') || lpad(ped.codigo_empresa::text, 14, '0') || '55'
                || lpad(v_serie, 3, '0') || lpad(v_numero::text, 9, '0') || '1' || lpad(v_nota::text, 8, '0') || '0',
              'D', 1, v_nota, p_data);
      PERFORM kovra_fin.gera_titulo(v_nota);
    END LOOP;
    UPDATE kovra_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = ped.sequencial_pedido;
  END LOOP;
END $$;
