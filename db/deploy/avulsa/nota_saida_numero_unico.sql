-- One number per company, species and series among the outbound notes whose number is final,
-- whatever the code does. Left out: a cancelled or denied note (one cancelled for a reprint
-- hands its number to its reprinted copy), and a stand-alone note not yet issued, whose number
-- the paper-form print may still replace by the company's print sequence (its save checks it
-- against the live notes under the numbering lock).
CREATE UNIQUE INDEX nota_saida_numero_unico ON kovra_mat.nota_saida (codigo_empresa, especie, serie, nota_saida)
 WHERE coalesce(situacao, 'P') NOT IN ('C', 'R')
   AND NOT (coalesce(origem, ' ') = 'M' AND coalesce(situacao, 'P') IN ('P', 'D', 'G'));
INSERT INTO kovra.traducao_erro (padrao, mensagem) VALUES
  ('nota_saida_numero_unico', 'Já existe uma nota fiscal de saída com este número, espécie e série nesta empresa!');
