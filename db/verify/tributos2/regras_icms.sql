SELECT id_item_grupo_icms, cst, cfop, aliquota, mva, aliquota_interna_destino, recusa
  FROM kovra_fis.regra_icms_saida(0, 0, 0, 0);
SELECT 1 / (count(*) = 0)::int FROM kovra_mat.estado WHERE uf <> 'EX' AND codigo_regiao_uf IS DISTINCT FROM uf;
SELECT nextval('kovra_ven.sq_item_grupo_icms') WHERE false;
SELECT kovra_fis.consumidor_final_cliente(0);
