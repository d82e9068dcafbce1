-- Service notes (NFS-e): their items, the municipal data the RPS carries.
CREATE TABLE IF NOT EXISTS kovra_mat.item_nota_servico (
  sequencial_item_nota_servico numeric(10) PRIMARY KEY,
  sequencial_nota_saida        numeric(10) NOT NULL,
  quantidade                   numeric(15,4),
  descricao                    varchar(2000),
  valor_unitario               numeric(15,4),
  valor_total                  numeric(15,2),
  iss                          numeric(7,4),
  base_calculo_pis             numeric(15,2),
  aliquota_percentual_pis      numeric(7,4),
  base_calculo_cofins          numeric(15,2),
  aliquota_percentual_cofins   numeric(7,4),
  aliquota_csll                numeric(7,4),
  irrf                         numeric(7,4),
  inss                         numeric(7,4),
  codigo_natureza_operacao     numeric(10)
);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON kovra_mat.item_nota_servico (sequencial_nota_saida);
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE kovra_ven.entidade ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE kovra_ven.entidade ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
-- A service note's protocol is the document manager's text, which for a key typed by hand
-- is the key, the date and the municipality (about 40 characters).
ALTER TABLE kovra_nfe.nota_fiscal ALTER COLUMN numero_protocolo TYPE varchar(60);
