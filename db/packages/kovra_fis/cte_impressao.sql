-- KOVRA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE(id_cte): the incoming invoice of the
-- CT-e's freight letter (the subcontractor's service), made once per letter.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte.gerar_nota_entrada_carta_frete"(p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
         data_emissao, data_entrada, total_produtos, valor_servico, origem, sequencial_carta_frete)
  SELECT nextval('kovra_mat.sq_nota_entrada'), c.codigo_empresa, c.numero_documento, c.serie::text,
         cf.id_entidade_subcontratado, cf.data_emissao, trunc(oracle.sysdate()), 0, cf.valor_frete, 'CF',
         cf.id_cte_carta_frete
    FROM kovra_fis.cte c JOIN kovra_fis.cte_carta_frete cf ON cf.id_cte_carta_frete = c.sequencial_carta_frete
   WHERE c.id_cte = p_id_cte
     AND NOT EXISTS (SELECT 1 FROM kovra_mat.nota_entrada n WHERE n.sequencial_carta_frete = cf.id_cte_carta_frete);
END $$;

-- KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(title): what the title has received.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_recebido_todos"(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(t.valor_recebido), 0) FROM kovra_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
