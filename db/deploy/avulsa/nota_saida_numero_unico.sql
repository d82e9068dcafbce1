-- One number per company, species and series among the issued outbound notes (printed or
-- authorised, situation 'I'), whatever the code does. A note not yet issued may still hold a
-- provisional number that the paper-form print replaces by the company's print sequence, and
-- a cancelled one hands its number to its reprinted copy: the numbering lock and the saves'
-- checks keep those apart.
CREATE UNIQUE INDEX nota_saida_numero_unico ON kovra_mat.nota_saida (codigo_empresa, especie, serie, nota_saida)
 WHERE situacao = 'I';
INSERT INTO kovra.traducao_erro (padrao, mensagem) VALUES
  ('nota_saida_numero_unico', 'Já existe uma nota fiscal de saída emitida com este número, espécie e série nesta empresa!');
