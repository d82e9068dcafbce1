-- A receivable's number and instalment are its own within its company and species: no other
-- title takes them. The invoicing run's titles of a note not yet numbered carry the note's
-- provisional number 0 ("0-1", "0-2" …) until the print gives the note its number; those are
-- left alone. Checked under a lock of the number, so that two clerks never give it twice.
-- The rule binds every login but the cluster's superuser.

CREATE OR REPLACE FUNCTION kovra_fin.protege_numero_titulo_receber() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  outro numeric;
BEGIN
  IF NOT kovra.regras_valem() OR NEW.numero_titulo IS NULL OR NEW.numero_titulo ~ '^0(-|$)'
     OR (TG_OP = 'UPDATE' AND (OLD.codigo_empresa, OLD.sequencial_especie_titulo, OLD.numero_titulo, OLD.parcela)
                              IS NOT DISTINCT FROM
                              (NEW.codigo_empresa, NEW.sequencial_especie_titulo, NEW.numero_titulo, NEW.parcela)) THEN
    RETURN NEW;
  END IF;
  PERFORM pg_advisory_xact_lock(hashtextextended(concat_ws('|', 'kovra_fin.titulo_receber', NEW.codigo_empresa,
                                                           NEW.sequencial_especie_titulo, NEW.numero_titulo, NEW.parcela), 0));
  SELECT t.sequencial_titulo_receber INTO outro FROM kovra_fin.titulo_receber t
   WHERE t.codigo_empresa IS NOT DISTINCT FROM NEW.codigo_empresa
     AND t.sequencial_especie_titulo IS NOT DISTINCT FROM NEW.sequencial_especie_titulo
     AND t.numero_titulo = NEW.numero_titulo AND t.parcela IS NOT DISTINCT FROM NEW.parcela
     AND t.sequencial_titulo_receber <> NEW.sequencial_titulo_receber
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Regra do título a receber: o número % (parcela %) já é do título a receber % desta empresa e espécie; o título % não o toma.',
      NEW.numero_titulo, coalesce(NEW.parcela::text, 'nenhuma'), outro, NEW.sequencial_titulo_receber USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_numero_titulo_receber ON kovra_fin.titulo_receber;
CREATE TRIGGER protege_numero_titulo_receber BEFORE INSERT OR UPDATE OF codigo_empresa, sequencial_especie_titulo, numero_titulo, parcela
  ON kovra_fin.titulo_receber FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_numero_titulo_receber();
