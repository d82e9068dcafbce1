-- Stand-in of KOVRA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: the title's bank number, the
-- next one of its account's range; a title without account or range is refused, an
-- unknown title left alone.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.geranossonumero"(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_conta numeric;
  v_numero numeric;
BEGIN
  SELECT coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) INTO v_conta
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  UPDATE kovra_fin.conta_corrente SET numero_boleto = coalesce(numero_boleto, nosso_numero_ini::numeric) + 1
   WHERE sequencial_conta_corrente = v_conta RETURNING numero_boleto INTO v_numero;
  IF v_numero IS NULL THEN
    RAISE EXCEPTION 'ORA-20002: Conta corrente do título % sem faixa de nosso número', p_sequencial_titulo_receber;
  END IF;
  UPDATE kovra_fin.titulo_receber SET numero_titulo_banco = lpad(v_numero::text, 11, '0')
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;
