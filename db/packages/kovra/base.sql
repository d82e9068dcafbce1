CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra.kovra_session
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra.clausula_in_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
