-- The demo's documents of today's work are dated from the day the database is loaded, but
-- their access keys were written with the year and month of the day they were written. An
-- access key carries the year and month of its document's issue (the authority and our
-- engine refuse one that does not), so each key takes those of its own document's date, with
-- its check digit again, and the authority's protocol the year of it; every copy of the key
-- elsewhere (the notes it names, the stored XML, the received documents' lists, file names)
-- follows. Documents of history keep their fixed dates and keys, which agree already.
-- A demo row added later writes its key from its date instead:
--   kovra.chave_com_digito(uf || to_char(data, 'YYMM') || cnpj || modelo || serie || numero || tpEmis || cNF)

-- Only the demo's own rows change here: no trigger writes a history of it nor takes it for a
-- clerk's change of an authorised document.
SET LOCAL session_replication_role = replica;

CREATE TEMP TABLE demo_troca (velha text PRIMARY KEY, nova text NOT NULL, protocolo boolean NOT NULL) ON COMMIT DROP;

-- A key found on several documents takes the date of the one that issued it: the issuer's
-- documents first, then the outbound and incoming notes, then the lists of received ones.
INSERT INTO demo_troca (velha, nova, protocolo)
SELECT DISTINCT ON (d.chave) d.chave,
       kovra.chave_com_digito(left(d.chave, 2) || to_char(d.data, 'YYMM') || substr(d.chave, 7, 37)), false
  FROM (SELECT chave_acesso chave, data_emissao data, 1 ordem FROM kovra_nfe.nota_fiscal
        UNION ALL SELECT chave_acesso, data_emissao, 1 FROM kovra_fis.cte
        UNION ALL SELECT chave_acesso, data_emissao, 1 FROM kovra_fis.mdfe
        UNION ALL SELECT chave_acesso, data_emissao, 1 FROM kovra_pdv.cupom
        UNION ALL SELECT chave_acesso_nfe, data_emissao, 2 FROM kovra_mat.nota_saida
        UNION ALL SELECT chave_acesso_nfe, data_emissao, 2 FROM kovra_mat.nota_entrada
        UNION ALL SELECT chave, dhemi, 3 FROM kovra_fis.mde_consultaretorno
        UNION ALL SELECT cte_chave_acesso, cte_data_emissao, 3 FROM kovra_ven.item_multicte) d
 WHERE d.chave ~ '^\d{44}$' AND d.data IS NOT NULL
 ORDER BY d.chave, d.ordem, d.data;
DELETE FROM demo_troca WHERE velha = nova;

-- The protocol of an authorised document carries the year of its authorisation: digits 4 and 5.
INSERT INTO demo_troca (velha, nova, protocolo)
SELECT DISTINCT ON (p.protocolo) p.protocolo, left(p.protocolo, 3) || to_char(p.data, 'YY') || substr(p.protocolo, 6), true
  FROM (SELECT numero_protocolo protocolo, data_emissao data FROM kovra_nfe.nota_fiscal
        UNION ALL SELECT numero_protocolo, data_emissao FROM kovra_fis.cte
        UNION ALL SELECT numero_protocolo, data_emissao FROM kovra_fis.mdfe
        UNION ALL SELECT numero_protocolo, data_emissao FROM kovra_pdv.cupom
        UNION ALL SELECT numero_protocolo, data_registro_evento FROM kovra_nfe.nota_fiscal_cce) p
 WHERE p.protocolo ~ '^\d{15}$' AND p.data IS NOT NULL AND substr(p.protocolo, 4, 2) <> to_char(p.data, 'YY')
 ORDER BY p.protocolo, p.data
ON CONFLICT (velha) DO NOTHING;

-- A text takes the new form of every key it holds whole (a run of exactly 44 digits), and
-- of every protocol it holds as a whole value or inside an <nProt> element.
CREATE FUNCTION pg_temp.demo_troca_texto(t text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT DISTINCT x.m[1] velha, c.nova, c.protocolo
             FROM regexp_matches(t, '(?<![0-9])([0-9]{44}|[0-9]{15})(?![0-9])', 'g') x(m)
             JOIN demo_troca c ON c.velha = x.m[1] LOOP
    IF NOT r.protocolo THEN
      t := replace(t, r.velha, r.nova);
    ELSIF t = r.velha THEN
      t := r.nova;
    ELSE
      t := replace(t, '<nProt>' || r.velha || '</nProt>', '<nProt>' || r.nova || '</nProt>');
    END IF;
  END LOOP;
  RETURN t;
END $$;

DO $$
DECLARE
  c record;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM demo_troca) THEN
    RETURN;
  END IF;
  FOR c IN SELECT a.table_schema s, a.table_name t, a.column_name n
             FROM information_schema.columns a
             JOIN information_schema.tables b ON b.table_schema = a.table_schema AND b.table_name = a.table_name
            WHERE a.table_schema LIKE 'kovra%' AND b.table_type = 'BASE TABLE'
              AND a.data_type IN ('text', 'character varying', 'character') AND a.is_generated = 'NEVER' LOOP
    EXECUTE format('UPDATE %1$I.%2$I SET %3$I = pg_temp.demo_troca_texto(%3$I) WHERE %3$I ~ ''[0-9]{15}'''
                   ' AND %3$I IS DISTINCT FROM pg_temp.demo_troca_texto(%3$I)', c.s, c.t, c.n);
  END LOOP;
END $$;
