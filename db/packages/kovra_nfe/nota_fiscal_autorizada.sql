-- Stand-in of the database's rule on KOVRA_NFE.NOTA_FISCAL: an NF-e the tax authority
-- authorised leaves its outbound note printed ('I'), as the invoicing screen counts the
-- load list's "Notas Autorizadas" and lists it among the authorised ones (and its MDF-e).
CREATE OR REPLACE FUNCTION kovra_nfe.nota_fiscal_autorizada() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_mat.nota_saida SET situacao = 'I'
   WHERE (id_nota_fiscal = NEW.id_nota_fiscal OR sequencial_nota_saida = NEW.sequencial_nota_saida)
     AND situacao = 'G';
  RETURN NULL;
END $$;
CREATE TRIGGER nota_fiscal_autorizada AFTER UPDATE OF situacao ON kovra_nfe.nota_fiscal
  FOR EACH ROW WHEN (NEW.situacao = 'A' AND OLD.situacao IS DISTINCT FROM 'A')
  EXECUTE FUNCTION kovra_nfe.nota_fiscal_autorizada();
