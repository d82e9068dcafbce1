-- The cancellation an NF-e or NFC-e keeps (kovra_nfe.nota_fiscal.xml_cancelamento) is the
-- authority's record of it as the e-document path received it: an XML that names the
-- document's access key and the cancellation protocol the document records. A text that
-- does not is refused, also on a cancelled document whose XML is still missing; once there,
-- the authorised document's rule keeps it. Documents without an access key (service notes)
-- carry another authority's XML and are left to it. The rule binds every login but the
-- cluster's superuser.

CREATE OR REPLACE FUNCTION kovra_nfe.protege_xml_cancelamento() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  protocolo constant text := nullif(trim(NEW.numero_protocolo_cancelamento), '');
BEGIN
  IF NOT kovra.regras_valem() OR nullif(NEW.xml_cancelamento, '') IS NULL OR length(coalesce(NEW.chave_acesso, '')) <> 44
     OR (TG_OP = 'UPDATE' AND NEW.xml_cancelamento IS NOT DISTINCT FROM OLD.xml_cancelamento) THEN
    RETURN NEW;
  END IF;
  IF protocolo IS NULL OR strpos(NEW.xml_cancelamento, '>' || NEW.chave_acesso || '<') = 0
     OR strpos(NEW.xml_cancelamento, '>' || protocolo || '<') = 0 THEN
    RAISE EXCEPTION 'Regra do documento autorizado: kovra_nfe.nota_fiscal.xml_cancelamento da NF-e %, série %, só recebe o cancelamento que a autoridade registrou (com a chave % e o protocolo de cancelamento %).',
      NEW.numero, NEW.serie, NEW.chave_acesso, coalesce(protocolo, 'que a nota ainda não tem') USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_xml_cancelamento ON kovra_nfe.nota_fiscal;
CREATE TRIGGER protege_xml_cancelamento BEFORE INSERT OR UPDATE OF xml_cancelamento ON kovra_nfe.nota_fiscal
  FOR EACH ROW EXECUTE FUNCTION kovra_nfe.protege_xml_cancelamento();
