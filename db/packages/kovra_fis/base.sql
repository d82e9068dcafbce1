CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_fis.inconsistencia_contabil_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
