CREATE VIEW kovra_ven.temp_certificado_avulsa AS
  SELECT sequencial_produto, peso, volume, natureza, ordem
    FROM kovra_ven.temp_certificado_avulsa_sessao
   WHERE sessao = kovra.sessao_atual();
