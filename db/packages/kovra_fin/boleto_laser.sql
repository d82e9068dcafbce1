-- KOVRA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: gives the title its bank number from the
-- bank's counter (type "B" or none) or its account's (type "C"), the counter's row locked
-- so that two prints never share a number. A title that has one keeps it ("." is none), one without a
-- bank gets none. Past the end of the account's range nothing is given.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.geranossonumero"(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t record; tipo text; conta numeric; proximo numeric; fim numeric;
BEGIN
  SELECT tr.*, b.tipo_numeracao_boleto, b.sequencial_conta_corrente conta_banco INTO t
    FROM kovra_fin.titulo_receber tr JOIN kovra_fin.banco b ON b.codigo_banco = tr.codigo_banco
   WHERE tr.sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE OF tr;
  IF NOT FOUND THEN RETURN; END IF;
  IF coalesce(trim(t.numero_titulo_banco), '.') <> '.' THEN RETURN; END IF;  -- ".": none yet
  tipo := coalesce(t.tipo_numeracao_boleto, 'B');
  conta := coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, t.conta_banco);
  SELECT nosso_numero_fim INTO fim FROM kovra_fin.conta_corrente WHERE sequencial_conta_corrente = conta;
  IF tipo = 'C' THEN
    UPDATE kovra_fin.conta_corrente SET numero_boleto = coalesce(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = conta RETURNING numero_boleto INTO proximo;
  ELSE
    UPDATE kovra_fin.banco SET numero_boleto = coalesce(numero_boleto, 0) + 1
     WHERE codigo_banco = t.codigo_banco RETURNING numero_boleto INTO proximo;
  END IF;
  IF proximo IS NULL THEN
    RAISE EXCEPTION 'ORA-20211: Conta corrente do título % não cadastrada.', p_sequencial_titulo_receber;
  END IF;
  IF fim IS NOT NULL AND proximo > fim THEN
    RAISE EXCEPTION 'ORA-20212: Faixa de nosso número esgotada (banco %, limite %).', t.codigo_banco, fim;
  END IF;
  UPDATE kovra_fin.titulo_receber SET numero_titulo_banco = proximo::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;

-- KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: what is still owed on the title at a date.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_aberto"(p_sequencial_titulo_receber numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN data_baixa IS NULL OR data_baixa > p_data THEN valor ELSE 0 END
    FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- KOVRA_FIN.PARCELA: the instalment of a title as the slip prints it ("1/3").
CREATE OR REPLACE FUNCTION kovra_fin.parcela(p_sequencial_titulo_receber numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT t.parcela || '/' || (SELECT count(*) FROM kovra_fin.titulo_receber o
                               WHERE o.sequencial_nota_saida = t.sequencial_nota_saida)
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- KOVRA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE: the beneficiary code with its digit as the
-- bank's remittance writes it: digits only, Bradesco's and Itaú's with a hyphen before the digit.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_remessa.formata_codigo_cedente"(p_codigo_banco numeric, p_codigo varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_codigo_banco IN (237, 341) AND length(kovra.so_numero(p_codigo)) > 1
              THEN substr(kovra.so_numero(p_codigo), 1, length(kovra.so_numero(p_codigo)) - 1) || '-' ||
                   substr(kovra.so_numero(p_codigo), length(kovra.so_numero(p_codigo)))
              ELSE kovra.so_numero(p_codigo) END
$$;

-- KOVRA.RETIRA_ESPACOS_ENTER: the text without blanks, tabs and line breaks; null when nothing is left.
CREATE OR REPLACE FUNCTION kovra.retira_espacos_enter(p_texto varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(p_texto, '[[:space:]]', '', 'g'), '')
$$;
-- KOVRA.RETIRA_ESPACOS: the text without blanks; null when nothing is left.
CREATE OR REPLACE FUNCTION kovra.retira_espacos(p_texto varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(replace(p_texto, ' ', ''), '')
$$;
