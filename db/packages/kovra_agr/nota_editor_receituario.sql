-- KOVRA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(agronomist, note): issues, under the
-- agronomist's open ART, one prescription per item of the note whose product has one for the
-- crop of its order item; numbered after the last one of the note's company. Issues of one
-- company wait for each other until the issuing transaction ends, so that no two take the
-- same number (the company's numbers are also a unique key).
CREATE OR REPLACE FUNCTION kovra_agr."pkg_emissao_receituario.imprime_receituario"(p_id_agronomo numeric,
    p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE it record; art numeric; numero numeric; empresa numeric;
BEGIN
  SELECT id_agronomo_art INTO art FROM kovra_agr.agronomo_art
   WHERE id_agronomo = p_id_agronomo AND coalesce(encerrado, 0) = 0 ORDER BY id_agronomo_art DESC LIMIT 1;
  IF art IS NULL THEN
    RAISE EXCEPTION 'Agrônomo % sem ART aberta', p_id_agronomo;
  END IF;
  SELECT codigo_empresa INTO empresa FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  PERFORM pg_advisory_xact_lock('kovra_agr.emissao_receituario'::regclass::oid::integer, coalesce(empresa, 0)::integer);
  SELECT coalesce(max(numero_receita), 0) INTO numero FROM kovra_agr.emissao_receituario
   WHERE codigo_empresa IS NOT DISTINCT FROM empresa;
  FOR it IN SELECT i.id_item_saida_produto, r.id_receituario
              FROM kovra_ven.item_saida_produto i
              JOIN kovra_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
              JOIN kovra_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido
                                           AND ip.sequencial_produto = i.sequencial_produto
              JOIN kovra_agr.receituario r ON r.sequencial_produto = i.sequencial_produto AND r.id_cultura = ip.id_cultura
             WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
               AND NOT EXISTS (SELECT 1 FROM kovra_agr.emissao_receituario e
                                WHERE e.id_item_saida_produto = i.id_item_saida_produto)
             ORDER BY i.id_item_saida_produto LOOP
    numero := numero + 1;
    INSERT INTO kovra_agr.emissao_receituario (id_emissao_receituario, codigo_empresa, numero_receita, id_receituario,
        id_item_saida_produto, id_agronomo_art, data_emissao)
    VALUES (nextval('kovra_agr.sq_emissao_receituario'), empresa, numero, it.id_receituario, it.id_item_saida_produto, art,
            trunc(oracle.sysdate()));
  END LOOP;
END $$;
