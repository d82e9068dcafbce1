-- The trigger of the note and of its item tables: the note is the row's
-- SEQUENCIAL_NOTA_SAIDA; each column whose value changed gives a row. An empty column the
-- save fills with zero or an empty text is no change of the clerk's. It writes as the
-- table's owner: the clerks only read the history.
CREATE OR REPLACE FUNCTION kovra_mat.registra_alteracao_nf_saida() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
DECLARE
  antes jsonb := to_jsonb(OLD);
  depois jsonb := to_jsonb(NEW);
  campo text;
BEGIN
  FOR campo IN SELECT k FROM jsonb_object_keys(depois) k ORDER BY k LOOP
    IF antes -> campo IS DISTINCT FROM depois -> campo
       AND NOT (jsonb_typeof(antes -> campo) = 'null'
                AND CASE jsonb_typeof(depois -> campo) WHEN 'number' THEN (depois ->> campo)::numeric = 0
                                                       WHEN 'string' THEN depois ->> campo = '' ELSE false END) THEN
      INSERT INTO kovra_mat.historico_alteracao_nf_saida
             (sequencial_nota_saida, nome_tabela, nome_campo, valor_anterior, valor_novo)
      VALUES ((depois ->> 'sequencial_nota_saida')::numeric, upper(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME),
              upper(campo), antes ->> campo, depois ->> campo);
    END IF;
  END LOOP;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS historico_alteracao ON kovra_mat.nota_saida;
CREATE TRIGGER historico_alteracao AFTER UPDATE ON kovra_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.registra_alteracao_nf_saida();
