-- NF-e of the demo outbound notes: one authorised, one not yet transmitted.
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao, forma_emissao) VALUES
  (1, 1, '55', 1, 1234, '52261211222333000181550010000012341123456785', 'A', 1),
  (2, 1, '55', 1, 1235, '52261211222333000181550010000012351123456782', 'D', 1);
