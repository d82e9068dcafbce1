CREATE VIEW kovra.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM kovra.clausula_in_sessao
   WHERE sessao = kovra.sessao_atual();
