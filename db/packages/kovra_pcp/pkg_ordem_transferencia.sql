-- The transfer orders' boxes follow the note's items; the plants' transfer orders are not kept
-- here, so the stand-in only checks that the note exists.
CREATE OR REPLACE FUNCTION kovra_pcp."pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada"(
    p_sequencial_nota_entrada numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada) THEN
    RAISE EXCEPTION 'ORA-20001: Nota de entrada % não encontrada', p_sequencial_nota_entrada;
  END IF;
END $$;
