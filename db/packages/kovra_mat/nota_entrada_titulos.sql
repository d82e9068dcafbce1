CREATE OR REPLACE FUNCTION kovra_mat.nota_entrada_compensacao_chave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_nota_entrada_compensacao IS NULL THEN
    NEW.id_nota_entrada_compensacao := nextval('kovra_mat.sq_nota_entrada_compensacao');
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS nota_entrada_compensacao_chave ON kovra_mat.nota_entrada_compensacao;
CREATE TRIGGER nota_entrada_compensacao_chave BEFORE INSERT ON kovra_mat.nota_entrada_compensacao
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.nota_entrada_compensacao_chave();
