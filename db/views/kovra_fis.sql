CREATE VIEW kovra_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kovra_fis.inconsistencia_contabil_sessao
   WHERE sessao = kovra.sessao_atual() AND gravada = 1;
