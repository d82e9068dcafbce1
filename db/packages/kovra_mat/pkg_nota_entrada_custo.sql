-- Stand-in of KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE: the cost distribution of a freight note.
-- The call is recorded in KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada_custo.gera_custo_nota_frete"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_CUSTO_NOTA_FRETE', p_sequencial_nota_entrada);
$$;

-- Stand-in of KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR: the title's lines made
-- anew from the note's distribution in the proportion of the title's share of the note, the
-- last line taking the cents left; the due date is the caller's and changes nothing here.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada_custo.gera_custo_titulo_pagar"(p_sequencial_nota_entrada numeric,
    p_sequencial_titulo_pagar numeric, p_data_vencimento oracle.date DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_total numeric;
  v_ultimo numeric;
BEGIN
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_CUSTO_TITULO_PAGAR', p_sequencial_titulo_pagar);
  -- a note without distribution leaves the title as it is: it is locked only when its lines are made
  SELECT sum(valor) INTO v_total FROM kovra_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF coalesce(v_total, 0) = 0 THEN
    RETURN;
  END IF;
  SELECT valor INTO v_valor FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF v_valor IS NULL THEN
    RETURN;
  END IF;
  DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
      codigo_objeto_custo, valor, origem)
  SELECT nextval('kovra_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, c.codigo_empenho::varchar,
         c.codigo_objeto_custo, round(v_valor * c.valor / v_total, 2), 'N'
    FROM kovra_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada
   ORDER BY c.id_nota_entrada_custo;
  SELECT max(id_custo_titulo_pagar) INTO v_ultimo FROM kovra_fin.custo_titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  UPDATE kovra_fin.custo_titulo_pagar SET valor = valor + (v_valor - (SELECT sum(valor) FROM kovra_fin.custo_titulo_pagar
           WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar))
   WHERE id_custo_titulo_pagar = v_ultimo;
END $$;
