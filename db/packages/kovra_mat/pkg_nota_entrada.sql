-- Stand-in of KOVRA_MAT.PKG_NOTA_ENTRADA: the flag that the incoming-invoice screen is in use
-- (its supply-side triggers read it) and the divergence console's unlinking of a note's
-- occurrences. Each call is recorded in KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.set_nota_suprimento"(p_ativo numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('kovra_mat.nota_suprimento', p_ativo::text, false);
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('SET_NOTA_SUPRIMENTO', p_ativo);
$$;

CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.desvincular_ocorrencia"(p_sequencial_nota_entrada numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento)
  VALUES ('DESVINCULAR_OCORRENCIA', p_sequencial_nota_entrada);
$$;

-- The note's reference state: 1 when other notes refer to it, 2 when it refers to others,
-- 0 otherwise (the account lookups narrow by it).
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.verificanotareferenciada"(p_sequencial_nota_entrada numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM kovra_mat.nota_entrada_documentos d
                         WHERE d.nota_entrada_relacionada = p_sequencial_nota_entrada) THEN 1
           WHEN EXISTS (SELECT 1 FROM kovra_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada) THEN 2
           ELSE 0 END::numeric;
$$;
