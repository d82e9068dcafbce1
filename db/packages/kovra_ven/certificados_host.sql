CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_ven.temp_certificado_avulsa_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
