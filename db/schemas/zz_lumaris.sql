-- The Lumaris and Mirabeno outbound-note layouts: the carrier's kind of person, the
-- parameters' own series switch, the tax numbers of the slaughtering plants named on the
-- Lumaris forms, and the stand-ins of the state-registration format and of the contract number.
ALTER TABLE kovra_ven.transportadora ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS cnpj_abate_lumaris varchar(18) DEFAULT '45.678.901/0001-23',
  ADD COLUMN IF NOT EXISTS cnpj_abate_calvisa varchar(18) DEFAULT '56.789.012/0001-34';

-- The state registration as the customer's state writes it; stored as typed here.
CREATE OR REPLACE FUNCTION kovra.formata_rg_inscricao(p_inscricao varchar, p_tipo_pessoa varchar, p_uf varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$ SELECT p_inscricao $$;

-- The export contract a note belongs to (by its order).
CREATE OR REPLACE FUNCTION kovra_pcp.numero_contrato(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT 'CONTRATO ' || p.numero_pedido FROM kovra_mat.nota_saida n JOIN kovra_ven.pedido p
      ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = p_sequencial_nota_saida $$;
