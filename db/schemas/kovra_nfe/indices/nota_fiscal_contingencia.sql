-- The invoicing screen counts the NF-e in contingency still awaiting authorisation: a few.
CREATE INDEX IF NOT EXISTS nota_fiscal_contingencia_pendente ON kovra_nfe.nota_fiscal (id_nota_fiscal)
  WHERE situacao = 'P' AND forma_emissao IN (2, 3, 4, 5);
